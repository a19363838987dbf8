/*
 * Fills one struct with start-up values: folders, date and currency facts from the platform
 * object, two name lists from the string table. The lists are split on first use and kept in
 * function statics, from which Compute copies them. Compute has to run before RefreshToday and
 * IconName, which work on the members it sets.
 */
#include "base/AppRuntime.h"

#include "base/Platform.h"
#include "base/StringTable.h"
#include "files/FileIo.h"
#include "text/TextHelpers.h"

namespace {

// The result has `count` entries however many pieces the string holds.
std::vector<std::string> SplitList(int stringId, int count, const char* missing) {
    std::vector<std::string> pieces;
    for (int i = 1; i <= count; ++i) pieces.push_back(GetField(LoadString(stringId), i, missing));
    return pieces;
}

}  // namespace

const std::vector<std::string>& FieldAttributeNames() {
    static const std::vector<std::string> names = SplitList(501, 24, "*error*");
    return names;
}

const std::vector<std::string>& IconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        const std::string& list = LoadString(6000);
        // The <= lets a list that ends in '|' yield a last empty name: "a|b|" has size 4, so the
        // third round starts at 4 and adds "" before start becomes 5.
        for (std::size_t start = 0; start <= list.size();) {
            std::size_t end = list.find('|', start);
            if (end == std::string::npos)
                end = list.size();
            all.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        return all;
    }();
    return names;
}

void CAppRuntime::Compute(const CPlatform& platform) {
    programFolder = WithSlash(platform.ProgramFolder());
    const std::string documents = WithSlash(platform.DocumentsFolder());
    if (documents.empty()) {
        configFolderDefault = programFolder;
    } else {
        configFolderDefault = documents + "Invenario/";
        CreateFolders(configFolderDefault);
    }
    today = platform.Today().DateText();
    fieldAttributeNames = FieldAttributeNames();
    iconNames = IconNames();
    valueFormat = "%." + std::to_string(platform.CurrencyDigits()) + "f";
    decimalSeparator = platform.MonetaryDecimalSeparator();
    // A locale without a currency symbol (C, C.UTF-8) still gives new catalogues one.
    currencySymbol = platform.CurrencySymbol();
    if (currencySymbol.empty())
        currencySymbol = "$";
    systemVersionText = platform.SystemVersionText();
}

bool CAppRuntime::RefreshToday(const CPlatform& platform) {
    const std::string now = platform.Today().DateText();
    // The texts are compared for equality only, so a clock set back counts as a change too.
    if (now == today)
        return false;
    today = now;
    return true;
}

std::string CAppRuntime::IconName(int n) const {
    if (n < 0 || n >= static_cast<int>(iconNames.size()))
        return {};
    return iconNames[static_cast<std::size_t>(n)];
}

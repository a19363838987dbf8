/*
 * Recognises product codes in typed or scanned text and brings them to one form, the EAN-13.
 * ReadProductCode strips the separators, then lets the length decide the kind and verifies the
 * check digit. The splitting of pasted lists, the lookup address and the set of catalogued codes
 * all rely on its verdict, so what counts as a code is decided in one place.
 */
#include "webquery/ProductCode.h"

#include "catalog/InvenarioDoc.h"
#include "webquery/SiteDescription.h"
#include "text/TextHelpers.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The EAN-13 check digit of the first 12 digits (weights 1 and 3 in turn).
char Ean13Check(std::string_view twelve) {
    // For 978026110221 the weighted sum is 73, so the check digit is 10 - 3 = 7. The outer
    // remainder turns 10 into 0 when the sum is a multiple of ten.
    int sum = 0;
    for (std::size_t i = 0; i < 12; ++i) sum += (twelve[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Whether an ISBN-10's check digit (X for 10) fits its first nine digits (weights 10 down to 1).
bool Isbn10Fits(std::string_view ten) {
    // For 0261102214 the sum is 99, a multiple of 11, so it fits.
    int sum = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const int value = ten[i] == 'X' || ten[i] == 'x' ? 10 : ten[i] - '0';
        sum += value * static_cast<int>(10 - i);
    }
    return sum % 11 == 0;
}

}  // namespace

SProductCode ReadProductCode(std::string_view text) {
    SProductCode code;
    code.given = TrimBlanks(text);
    std::string digits;
    for (std::size_t i = 0; i < code.given.size(); ++i) {
        const char c = code.given[i];
        if (IsDigit(c))
            digits += c;
        else if ((c == 'X' || c == 'x') && i + 1 == code.given.size() && digits.size() == 9)
            digits += 'X';
        else if (c != '-' && c != ' ') {
            code.problem = "not a code";
            return code;
        }
    }
    code.asRead = digits;
    const auto invalid = [&code](const char* problem) {
        code.kind = SProductCode::EKind::Invalid;
        code.ean13.clear();
        code.asRead.clear();
        code.problem = problem;
        return code;
    };
    if (digits.size() == 10) {
        if (!Isbn10Fits(digits))
            return invalid("check digit");
        // The old check digit is dropped and a new one computed, as the two schemes differ:
        // 0261102214 becomes 9780261102217.
        const std::string twelve = "978" + digits.substr(0, 9);
        code.kind = SProductCode::EKind::Isbn10;
        code.ean13 = twelve + Ean13Check(twelve);
        return code;
    }
    if (digits.size() == 12 && digits.find('X') == std::string::npos) {
        digits.insert(0, "0");  // a UPC-A is the EAN-13 with a leading 0
        // Only the first 12 characters are read, so the full 13 can be passed.
        if (Ean13Check(digits) != digits[12])
            return invalid("check digit");
        code.kind = SProductCode::EKind::UpcA;
        code.ean13 = digits;
        return code;
    }
    if (digits.size() == 13 && digits.find('X') == std::string::npos) {
        if (Ean13Check(digits) != digits[12])
            return invalid("check digit");
        code.kind = digits.rfind("978", 0) == 0 || digits.rfind("979", 0) == 0 ? SProductCode::EKind::Isbn13
                                                                                : SProductCode::EKind::Ean13;
        code.ean13 = digits;
        return code;
    }
    return invalid("not a code");
}

std::vector<std::string> SplitProductCodes(std::string_view text) {
    std::vector<std::string> codes;
    std::string line;
    // Within a line, blanks separate codes unless the pieces are no codes and the whole line is
    // one ("978 0 261 10221 7").
    const auto takeLine = [&] {
        // Pieces that are no codes are still returned, so the caller can report them.
        // "9780261102217 0261102214" gives two codes since both pieces are valid; an empty line
        // gives none.
        std::vector<std::string> pieces;
        std::size_t start = 0;
        while (start < line.size()) {
            const std::size_t end = std::min(line.find(' ', start), line.size());
            if (end > start)
                pieces.push_back(line.substr(start, end - start));
            start = end + 1;
        }
        bool eachACode = true;
        for (const std::string& piece : pieces) eachACode = eachACode && ReadProductCode(piece).IsValid();
        if (pieces.size() > 1 && !eachACode && ReadProductCode(line).IsValid())
            codes.push_back(TrimBlanks(line));
        else
            codes.insert(codes.end(), pieces.begin(), pieces.end());
        line.clear();
    };
    for (const char c : text) {
        if (c == '\n' || c == '\r' || c == ',' || c == ';')
            takeLine();
        else
            line += c == '\t' ? ' ' : c;
    }
    // The last line has no separator after it.
    takeLine();
    return codes;
}

std::string CodeLookupAddress(const SSiteDescription& site, const SProductCode& code) {
    if (site.urlcode.empty() || !code.IsValid())
        return {};
    // The codes are digits (and X): nothing in them needs escaping in an address.
    return FillPlaceholders(site.urlcode, {{'1', code.ean13}, {'2', code.asRead}, {'k', site.key}});
}

std::unordered_set<std::string> CataloguedCodes(const CInvenarioDoc& doc) {
    std::unordered_set<std::string> codes;
    for (const auto& item : doc.Items()) {
        const std::string_view reference = item->Text(kFieldReference);
        if (reference.empty())
            continue;
        SProductCode held = ReadProductCode(reference);
        // Keyed by EAN-13, so an item catalogued as 0261102214 is recognised when
        // 978-0-261-10221-7 is scanned. References that are no valid code are left out.
        if (held.IsValid())
            codes.insert(std::move(held.ean13));
    }
    return codes;
}

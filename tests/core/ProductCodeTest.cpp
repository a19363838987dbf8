/*
 * Checks how a typed or scanned product code is read, split out of pasted text, matched against a
 * catalogue and put into a site's lookup address. ReadProductCode is the common step: it turns
 * each spelling into a kind and a 13-digit form, and the other checks build on that form. Two
 * codes count as the same product when their 13-digit forms are equal, so the catalogue set is
 * keyed by it.
 */
#include <gtest/gtest.h>

#include "catalog/InvenarioDoc.h"
#include "settings/AppSettings.h"
#include "webquery/ProductCode.h"
#include "webquery/SiteDescription.h"

TEST(ProductCode, CheckDigitsOfIsbnsEansAndUpcs) {
    using K = SProductCode::EKind;
    // An ISBN-10 changes its last digit on the way to 13: 0261102214 drops its 4, gains 978, and
    // the weighted sum of 978026110221 is 73, so the new check digit is 7. A wrong check digit is
    // reported apart from text that has no code's shape, such as an X anywhere but last.
    const struct {
        const char* text;
        K kind;
        const char* ean13;  // "" for an invalid code
        const char* problem;
    } cases[] = {
        {"9780261102217", K::Isbn13, "9780261102217", ""},
        {"978-0-261-10221-7", K::Isbn13, "9780261102217", ""},
        {" 978 0 261 10221 7 ", K::Isbn13, "9780261102217", ""},
        {"0261102214", K::Isbn10, "9780261102217", ""},      // its ISBN-13
        {"0-8044-2957-X", K::Isbn10, "9780804429573", ""},    // X for ten
        {"080442957x", K::Isbn10, "9780804429573", ""},
        {"9791032305690", K::Isbn13, "9791032305690", ""},   // 979 prefix
        {"4006381333931", K::Ean13, "4006381333931", ""},
        {"036000291452", K::UpcA, "0036000291452", ""},     // UPC-A, as EAN-13 with a leading 0
        {"9780261102218", K::Invalid, "", "check digit"},
        {"0261102215", K::Invalid, "", "check digit"},
        {"036000291453", K::Invalid, "", "check digit"},
        {"4006381333932", K::Invalid, "", "check digit"},
        {"X261102214", K::Invalid, "", "not a code"},
        {"12345", K::Invalid, "", "not a code"},
        {"ISBN 978", K::Invalid, "", "not a code"},
        {"", K::Invalid, "", "not a code"},
    };
    for (const auto& c : cases) {
        const SProductCode code = ReadProductCode(c.text);
        EXPECT_EQ(code.kind, c.kind) << c.text;
        EXPECT_EQ(code.ean13, c.ean13) << c.text;
        EXPECT_EQ(code.problem, c.problem) << c.text;
    }
}

TEST(ProductCode, PastedListsAndCodesAlreadyInTheCatalogue) {
    // Blank lines and the CR of a CRLF yield no empty entries, and two spellings of one book both
    // stay in the list.
    EXPECT_EQ(SplitProductCodes("9780261102217\n0261102214, 036000291452;4006381333931\r\n\n"),
              (std::vector<std::string>{"9780261102217", "0261102214", "036000291452", "4006381333931"}));
    EXPECT_EQ(SplitProductCodes("9780261102217 4006381333931\t036000291452"),
              (std::vector<std::string>{"9780261102217", "4006381333931", "036000291452"}));
    // Blanks separate codes unless the whole text reads as one code, as here.
    EXPECT_EQ(SplitProductCodes("978 0 261 10221 7"), std::vector<std::string>{"978 0 261 10221 7"});
    EXPECT_EQ(SplitProductCodes("abc 123"), (std::vector<std::string>{"abc", "123"}));

    CAppSettings settings;
    CInvenarioDoc doc(settings, "EUR", "tester");
    CInvenarioRecord book(CDateTime(2027, 1, 4));
    book.SetText(kFieldReference, "978-0-261-10221-7");
    doc.AddItem(std::move(book));
    CInvenarioRecord other(CDateTime(2027, 1, 4));
    // A reference that is no product code must add nothing to the set. An invalid code's 13-digit
    // form is empty, so an empty entry would make every invalid code look catalogued.
    other.SetText(kFieldReference, "INV-0001");
    doc.AddItem(std::move(other));
    // The same book however its code is written: ISBN-13, ISBN-10, hyphens.
    const std::unordered_set<std::string> held = CataloguedCodes(doc);
    for (const char* same : {"9780261102217", "0261102214", "0-261-10221-4"})
        EXPECT_TRUE(held.count(ReadProductCode(same).ean13)) << same;
    EXPECT_FALSE(held.count(ReadProductCode("4006381333931").ean13));
    EXPECT_FALSE(held.count(ReadProductCode("9780261102218").ean13));  // invalid: never a duplicate
}

TEST(ProductCode, ASiteLooksACodeUpByItsThirteenDigitsOrAsItWasRead) {
    SSiteDescription site;
    EXPECT_EQ(CodeLookupAddress(site, ReadProductCode("9780261102217")), "");  // no urlcode: no lookups
    site.urlcode = "http://127.0.0.1:8080/isbn/%1.json?given=%2";
    // %1 takes the 13-digit form, %2 the code as read, without hyphens and with a final x in upper
    // case.
    EXPECT_EQ(CodeLookupAddress(site, ReadProductCode("0-261-10221-4")),
              "http://127.0.0.1:8080/isbn/9780261102217.json?given=0261102214");
    EXPECT_EQ(CodeLookupAddress(site, ReadProductCode("0-8044-2957-x")),
              "http://127.0.0.1:8080/isbn/9780804429573.json?given=080442957X");
    EXPECT_EQ(CodeLookupAddress(site, ReadProductCode("036000291452")),
              "http://127.0.0.1:8080/isbn/0036000291452.json?given=036000291452");
    EXPECT_EQ(CodeLookupAddress(site, ReadProductCode("9780261102218")), "");  // never sent: wrong check digit
}

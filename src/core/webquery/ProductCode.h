#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CInvenarioDoc;

// A code typed, scanned or read from a picture to add an item by: an ISBN (10 or 13 digits), an
// EAN-13 or a UPC-A barcode, checked by its check digit before anything is asked of a source.
struct SProductCode {
    enum class EKind { Isbn13, Isbn10, Ean13, UpcA, Invalid };
    EKind kind = EKind::Invalid;
    std::string given;   // as entered, blanks around it dropped
    std::string ean13;   // the 13 digits every valid code is also (an ISBN-10 as its ISBN-13,
                         // a UPC-A with a leading 0); empty for an invalid code
    std::string asRead;  // its digits as read (an ISBN-10 with its check digit, upper-case X;
                         // a UPC-A's 12 digits); empty for an invalid code
    std::string problem; // why it is invalid: "check digit", "not a code"
    bool IsValid() const { return kind != EKind::Invalid; }
    bool IsIsbn() const { return kind == EKind::Isbn13 || kind == EKind::Isbn10; }
};

// Reads a code: digits with hyphens or blanks between them (978-0-261-10221-7), an ISBN-10 whose
// check digit may be X, a 12-digit UPC-A or a 13-digit EAN-13 (an EAN-13 of 978 or 979 is an
// ISBN-13).
SProductCode ReadProductCode(std::string_view text);

// The codes of a pasted text: one a line, or separated by blanks, commas or semicolons; an ISBN
// written with single hyphens stays whole. Empty pieces are dropped.
std::vector<std::string> SplitProductCodes(std::string_view text);

// The address that looks a code up at a site ("%1": the 13 digits, "%2": the code as read);
// empty when the site has no `urlcode` or the code is invalid.
std::string CodeLookupAddress(const struct SSiteDescription& site, const SProductCode& code);


// The codes the catalogue's References hold, as EAN-13 (so an ISBN-10, its ISBN-13 and their
// hyphenated forms are one code): read once for a batch of codes, so that checking each code
// does not read the whole catalogue again.
std::unordered_set<std::string> CataloguedCodes(const CInvenarioDoc& doc);

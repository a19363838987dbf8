#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "webquery/CodeLookup.h"
#include "webquery/ProductCode.h"

// Where a code entered to add an item by stands.
enum class ECodeState { Invalid, Duplicate, Waiting, LookingUp, Found, NotFound, Failed };

struct SCodeRow {
    int id = 0;
    std::string given;             // as typed, scanned or read
    SProductCode code;
    ECodeState state = ECodeState::Waiting;
    bool inCatalogue = false;      // a duplicate of an item of the catalogue (else of a row above)
    bool secondCopy = false;       // a duplicate the user wants added all the same
    bool ticked = false;           // added by "Add": found rows at first, not-found rows when ticked
    SWebItem item;                 // what the site found
    std::string pictureBytes;      // its cover, downloaded with it
    std::string reason;            // why the lookup failed
};

// The codes of one "Add by Code" batch, in the order they were entered. Each code is checked
// when it is entered: a wrong check digit and a code already in the list or the catalogue are
// marked at once and never sent; the others wait for a lookup. The batch knows nothing of how
// lookups run: a caller takes the waiting rows one by one and hands back what the site said.
class CCodeBatch {
public:
    // `catalogued`: the codes of the catalogue's items (CataloguedCodes).
    explicit CCodeBatch(std::unordered_set<std::string> catalogued = {});

    // A row for each code of a typed or pasted text (SplitProductCodes); the ids of the rows.
    std::vector<int> Enter(std::string_view text);
    // A row for one code as it stands (a command-line argument, a code kept from an earlier
    // batch with its `secondCopy` as it was).
    int EnterCode(const std::string& code, bool secondCopy = false);

    const std::vector<SCodeRow>& Rows() const { return m_rows; }
    const SCodeRow* Row(int id) const;

    // The first row waiting for its lookup, now marked as being looked up; nothing when none waits.
    std::optional<int> StartNext();
    // What the site said of a row being looked up. Found rows are ticked, not-found rows not.
    void Finish(int id, SCodeLookup lookup);
    // A failed row, or one being looked up when its lookup was abandoned, waits again.
    bool Retry(int id);
    // A duplicate row is looked up and added as a second copy.
    bool AddAnyway(int id);
    // Another site is asked now: rows it has not answered (not found, failed, being looked up)
    // wait for it; found rows keep what they found.
    void AskAgain();
    void SetTicked(int id, bool ticked);
    void Remove(const std::vector<int>& ids);

    int Count(ECodeState state) const;
    // Rows waiting for their lookup or being looked up.
    bool Busy() const { return Count(ECodeState::Waiting) + Count(ECodeState::LookingUp) > 0; }
    // The rows "Add" adds: ticked rows that were found or not found.
    std::vector<int> ToAdd() const;
    // The rows were added to the catalogue: they leave the list, and their codes are now the
    // catalogue's (a code entered again is a duplicate).
    void Added(const std::vector<int>& ids);

    // The codes still in the list, one a line ("+" before a second copy's code), for the file
    // that keeps them across a crash; and that text read back (blank and "#" lines skipped).
    std::string KeptText() const;
    static std::vector<std::pair<std::string, bool>> ReadKeptText(std::string_view text);

private:
    int AddRow(std::string given, bool secondCopy);
    SCodeRow* Find(int id);
    void Unlist(const SCodeRow& row);
    // After rows left the list: a duplicate whose first copy went (and that is not in the
    // catalogue) waits for its lookup; one whose code the catalogue now holds says so.
    void RecheckDuplicates();

    std::vector<SCodeRow> m_rows;  // ids ascending
    std::unordered_set<std::string> m_catalogued;
    std::unordered_map<std::string, int> m_listed;  // EAN-13 -> rows holding it
    int m_nextId = 1;
    std::size_t m_scan = 0;  // no row before it waits
};

// What a row shows of its state: "looking up…", "not found", "already in the catalogue", ...
std::string CodeStateText(const SCodeRow& row);

#include "storage/SharedLending.h"

#include <functional>
#include <optional>

#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "catalog/LendRules.h"
#include "lending/LendLog.h"
#include "lending/Lending.h"
#include "settings/AppSettings.h"
#include "storage/PgSession.h"
#include "storage/SharedCatalogue.h"
#include "storage/SharedSchema.h"

namespace {

// The catalogue's rows, read as a document whose items are in the rows' order.
struct SLoaded {
    SSharedRows rows;
    std::unique_ptr<CInvenarioDoc> doc;
};

bool Load(CPgSession& session, const std::string& name, const CAppSettings& settings, const CDateTime& today,
          SLoaded& loaded, SSharedLend& result) {
    if (!ReadSharedRows(session, name, loaded.rows, result.error))
        return false;
    loaded.doc = std::make_unique<CInvenarioDoc>(settings, std::string(), std::string());
    CSilentUiPort silent;
    if (!LoadCatalogueBytes(*loaded.doc, SharedCatalogueText(loaded.rows), silent, today).ok ||
        loaded.doc->Items().size() != loaded.rows.itemIds.size()) {
        result.error = "the shared catalogue could not be read";
        return false;
    }
    return true;
}

}  // namespace

namespace {

// What a change makes of the item as read: nothing (with the outcome to report), or the log line
// of the change made to `item`.
using FChange = std::function<std::optional<std::string>(CInvenarioDoc& doc, CInvenarioRecord& item, SSharedLend& result)>;

// Reads the item of that reference, lets `change` change it, and writes it only if no one changed
// it since it was read, with the log line, in one transaction. Another's change first: the item
// is read again and `change` says what it makes of it now (an "already lent" or "not lent").
SSharedLend ChangeSharedItem(CPgSession& session, const std::string& catalogue, const std::string& reference,
                             const CAppSettings& settings, const CDateTime& today, const FChange& change) {
    SSharedLend result;
    if (MigrateSharedSchema(session) == 0) {  // a catalogue published before the shared log
        result.error = session.Error();
        return result;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        result = SSharedLend();  // nothing of an attempt another's change overtook stays
        SLoaded loaded;
        if (!Load(session, catalogue, settings, today, loaded, result))
            return result;
        const auto& items = loaded.doc->Items();
        std::size_t index = items.size();
        for (std::size_t i = 0; i < items.size() && index == items.size(); ++i)
            if (items[i]->Text(kFieldReference) == reference)
                index = i;
        if (index == items.size()) {
            result.outcome = SSharedLend::EOutcome::NoSuchItem;
            return result;
        }
        CInvenarioRecord& item = *items[index];
        result.title = std::string(item.Text(kFieldTitle));
        const std::optional<std::string> line = change(*loaded.doc, item, result);
        if (!line)
            return result;
        std::string element;
        AppendItemXml(element, item);
        CPgSession::SResult updated;
        if (!session.Begin() ||
            !session.Exec("UPDATE invenario_items SET element = $1, version = version + 1 WHERE id = $2 AND version = $3",
                          {element, loaded.rows.itemIds[index], loaded.rows.versions[index]}, &updated)) {
            result.error = session.Error();
            result.outcome = SSharedLend::EOutcome::Failed;  // not lent or returned after all
            session.Rollback();
            return result;
        }
        if (updated.affected != 1) {  // someone else's change came first: as it is now
            session.Rollback();
            continue;
        }
        if (!session.Exec("INSERT INTO invenario_lend_log (catalogue, line) VALUES ($1, $2)", {loaded.rows.id, *line}) ||
            !session.Commit()) {
            result.error = session.Error();
            session.Rollback();
            result.outcome = SSharedLend::EOutcome::Failed;
        }
        return result;
    }
    result.outcome = SSharedLend::EOutcome::Failed;
    result.error = "the item kept changing while it was read";
    return result;
}

}  // namespace

SSharedLend LendSharedItem(CPgSession& session, const std::string& catalogue, const std::string& reference,
                           const std::string& borrower, const CAppSettings& settings, const CDateTime& today) {
    return ChangeSharedItem(session, catalogue, reference, settings, today,
                            [&](CInvenarioDoc& doc, CInvenarioRecord& item, SSharedLend& result) -> std::optional<std::string> {
        if (!item.Text(kFieldLendedTo).empty()) {
            result.outcome = SSharedLend::EOutcome::AlreadyLent;
            result.borrower = std::string(item.Text(kFieldLendedTo));
            return std::nullopt;
        }
        CSilentUiPort silent;
        if (!CheckBorrowerLimit(doc, borrower, false, silent)) {
            result.outcome = SSharedLend::EOutcome::OverLimit;
            result.borrower = borrower;
            return std::nullopt;
        }
        // As a lend in the window does, without the file log: the shared one takes the line.
        const CDateTime due = ComputeReturnDate(doc.Properties(), today);
        item.SetText(kFieldLendedTo, borrower);
        item.SetDateTime(kFieldLendedOn, today);
        item.SetDateTime(kFieldReturnOn, due);
        item.SetIconValue(kFieldLendState, ComputeLendState(today, due, today));
        result.outcome = SSharedLend::EOutcome::Lent;
        result.borrower = borrower;
        result.dueDate = due;
        return BuildLendEventLine(ELendEvent::NewLend, doc.Properties().owner, item, today, due, borrower, settings, today);
    });
}

SSharedLend ReturnSharedItem(CPgSession& session, const std::string& catalogue, const std::string& reference,
                             const CAppSettings& settings, const CDateTime& today) {
    return ChangeSharedItem(session, catalogue, reference, settings, today,
                            [&](CInvenarioDoc& doc, CInvenarioRecord& item, SSharedLend& result) -> std::optional<std::string> {
        const std::string borrower(item.Text(kFieldLendedTo));
        if (borrower.empty()) {
            result.outcome = SSharedLend::EOutcome::NotLent;
            return std::nullopt;
        }
        const std::string line = BuildLendEventLine(ELendEvent::Return, doc.Properties().owner, item,
                                                    item.DateTime(kFieldLendedOn), item.DateTime(kFieldReturnOn),
                                                    borrower, settings, today);
        item.SetIconValue(kFieldLendState, 0);
        item.SetText(kFieldLendedTo, {});
        result.outcome = SSharedLend::EOutcome::Returned;
        result.borrower = borrower;
        return line;
    });
}

std::vector<std::string> SharedLendLog(CPgSession& session, const std::string& catalogue, std::string& error) {
    std::vector<std::string> lines;
    CPgSession::SResult found;
    if (!session.Exec("SELECT l.line FROM invenario_lend_log l JOIN invenario_catalogues c ON c.id = l.catalogue "
                      "WHERE c.name = $1 ORDER BY l.id",
                      {catalogue}, &found)) {
        error = session.Error();
        return lines;
    }
    for (const auto& row : found.rows) lines.push_back(*row[0]);
    return lines;
}

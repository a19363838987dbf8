#include "storage/SharedCatalogue.h"

#include <sodium.h>

#include <set>

#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "files/FileIo.h"
#include "storage/PgSession.h"
#include "storage/SharedSchema.h"

namespace {

constexpr std::string_view kFileDeclaration = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
constexpr std::string_view kTextDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// The content hash a picture is kept under: BLAKE2b, 32 bytes, in hexadecimal.
std::string ContentHash(const std::string& bytes) {
    unsigned char hash[32];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
    static const char* const kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : hash) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

// A bytea column's text form ("\x4142") as its bytes.
std::string DecodeByteaHex(const std::string& text) {
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::string bytes;
    if (text.rfind("\\x", 0) != 0)
        return bytes;
    for (std::size_t i = 2; i + 1 < text.size(); i += 2)
        bytes += static_cast<char>(digit(text[i]) * 16 + digit(text[i + 1]));
    return bytes;
}

// Ends a failed change: rolled back, the server's reason told.
bool Fail(CPgSession& session, std::string& error) {
    error = session.Error();
    session.Rollback();
    return false;
}

}  // namespace

bool PublishCatalogue(CPgSession& session, const CInvenarioDoc& doc, const std::string& name,
                      const std::string& picturesFolder, CUiPort& ui, const SWriterInfo& writer, std::string& error) {
    if (MigrateSharedSchema(session) == 0) {
        error = session.Error();
        return false;
    }
    const SCatalogueFrame frame = BuildCatalogueFrame(doc, ui, writer);
    if (!session.Begin())
        return Fail(session, error);
    CPgSession::SResult created;
    if (!session.Exec("INSERT INTO invenario_catalogues (name, head, tail) VALUES ($1, $2, $3) "
                      "ON CONFLICT (name) DO NOTHING RETURNING id",
                      {name, frame.head, frame.tail}, &created))
        return Fail(session, error);
    if (created.rows.empty()) {
        session.Rollback();
        error = "a shared catalogue named \"" + name + "\" exists already";
        return false;
    }
    const std::string catalogue = *created.rows[0][0];
    // The items five thousand at a time, their positions and elements as two bound arrays.
    std::set<std::string> pictures;
    constexpr std::size_t kBatch = 5000;
    std::vector<int> positions;
    std::vector<std::string> elements;
    int position = 0;
    const auto flush = [&] {
        const bool ok = positions.empty() ||
                        session.Exec("INSERT INTO invenario_items (catalogue, position, element) "
                                     "SELECT $1, p, e FROM unnest($2::int4[], $3::text[]) AS t (p, e)",
                                     {catalogue, CPgSession::BinaryIntArray(positions), CPgSession::BinaryTextArray(elements)},
                                     nullptr, {false, true, true});
        positions.clear();
        elements.clear();
        return ok;
    };
    for (const auto& item : doc.Items()) {
        std::string element;
        AppendItemXml(element, *item);
        positions.push_back(position++);
        elements.push_back(std::move(element));
        if (const std::string picture(item->Text(kFieldPicture)); !picture.empty())
            pictures.insert(picture);
        if (positions.size() == kBatch && !flush())
            return Fail(session, error);
    }
    if (!flush())
        return Fail(session, error);
    // The pictures the items name, each kept once whichever catalogue holds it; one that is
    // not in the folder is left out, as a missing picture is in the window.
    for (const std::string& picture : pictures) {
        std::string bytes;
        if (picture.find('/') != std::string::npos || !ReadWholeFile(picturesFolder + picture, bytes))
            continue;
        const std::string hash = ContentHash(bytes);
        if (!session.Exec("INSERT INTO invenario_pictures (hash, bytes) VALUES ($1, $2) ON CONFLICT (hash) DO NOTHING",
                          {hash, bytes}, nullptr, {false, true}) ||
            !session.Exec("INSERT INTO invenario_catalogue_pictures (catalogue, name, hash) VALUES ($1, $2, $3)",
                          {catalogue, picture, hash}))
            return Fail(session, error);
    }
    if (!session.Commit()) {
        error = session.Error();
        return false;
    }
    return true;
}

namespace {

// The catalogue's own row: its id, head and tail. False with the reason, or that there is none.
bool ReadCatalogueRow(CPgSession& session, const std::string& name, SSharedRows& rows, std::string& error) {
    CPgSession::SResult catalogue;
    if (!session.Exec("SELECT id, head, tail FROM invenario_catalogues WHERE name = $1", {name}, &catalogue)) {
        error = session.Error();
        return false;
    }
    if (catalogue.rows.empty()) {
        error = "there is no shared catalogue named \"" + name + "\"";
        return false;
    }
    rows.id = *catalogue.rows[0][0];
    rows.head = *catalogue.rows[0][1];
    rows.tail = *catalogue.rows[0][2];
    return true;
}

}  // namespace

bool ReadSharedRows(CPgSession& session, const std::string& name, SSharedRows& rows, std::string& error) {
    CPgSession::SResult items;
    if (!ReadCatalogueRow(session, name, rows, error))
        return false;
    if (!session.Exec("SELECT id, version, element FROM invenario_items WHERE catalogue = $1 ORDER BY position",
                      {rows.id}, &items)) {
        error = session.Error();
        return false;
    }
    for (const auto& row : items.rows) {
        rows.itemIds.push_back(*row[0]);
        rows.versions.push_back(*row[1]);
        rows.elements.push_back(*row[2]);
    }
    return true;
}

std::string SharedCatalogueText(const SSharedRows& rows) {
    // The file's text in UTF-8, so declared: the file a save writes converts it back.
    std::string text = rows.head;
    if (text.rfind(kFileDeclaration, 0) == 0)
        text.replace(0, kFileDeclaration.size(), kTextDeclaration);
    for (std::size_t i = 0; i < rows.elements.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += rows.elements[i];
    }
    return text + rows.tail;
}

bool FetchCatalogue(CPgSession& session, const std::string& name, SSharedCopy& copy, std::string& error) {
    // The items come as one text the server joins, as a file holds them: no row per item to
    // carry over the wire and through the library.
    SSharedRows rows;
    CPgSession::SResult joined;
    if (!ReadCatalogueRow(session, name, rows, error))
        return false;
    if (!session.Exec("SELECT string_agg(element, E'\\r\\n' ORDER BY position) FROM invenario_items WHERE catalogue = $1",
                      {rows.id}, &joined)) {
        error = session.Error();
        return false;
    }
    if (!joined.rows.empty() && joined.rows[0][0])
        rows.elements.push_back(*joined.rows[0][0]);
    CPgSession::SResult pictures;
    if (!session.Exec("SELECT c.name, p.bytes FROM invenario_catalogue_pictures c JOIN invenario_pictures p "
                      "ON p.hash = c.hash WHERE c.catalogue = $1 ORDER BY c.name",
                      {rows.id}, &pictures)) {
        error = session.Error();
        return false;
    }
    copy.text = SharedCatalogueText(rows);
    copy.pictures.clear();
    // Only plain file names: a name from the database never leads a write out of the folder.
    for (const auto& row : pictures.rows)
        if (const std::string& picture = *row[0];
            !picture.empty() && picture != "." && picture != ".." && picture.find('/') == std::string::npos)
            copy.pictures.emplace_back(picture, DecodeByteaHex(*row[1]));
    return true;
}

std::vector<std::string> ListSharedCatalogues(CPgSession& session, std::string& error) {
    std::vector<std::string> names;
    CPgSession::SResult found;
    if (!session.Exec("SELECT name FROM invenario_catalogues ORDER BY name", {}, &found)) {
        error = session.Error();
        return names;
    }
    for (const auto& row : found.rows) names.push_back(*row[0]);
    return names;
}

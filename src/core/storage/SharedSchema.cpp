/*
 * Walks a PostgreSQL database up through the numbered entries of kMigrations. MigrateSharedSchema
 * first asks invenario_schema for the highest version applied and stops if that is high enough;
 * otherwise it makes that table if needed and takes the entries in turn, skipping those already
 * recorded. A failure keeps the entries committed before it, so a later call goes on from there.
 */
#include "storage/SharedSchema.h"

#include <string>

#include "storage/PgSession.h"

namespace {

struct SMigration {
    int version;
    const char* statements;
};

// Each migration once written stays as it is: a later change of the tables is a new one.
constexpr SMigration kMigrations[] = {
    {1, R"sql(
CREATE TABLE invenario_catalogues (
    id bigserial PRIMARY KEY,
    name text NOT NULL UNIQUE,
    head text NOT NULL,
    tail text NOT NULL,
    revision bigint NOT NULL DEFAULT 1,
    published timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE invenario_items (
    id bigserial PRIMARY KEY,
    catalogue bigint NOT NULL REFERENCES invenario_catalogues (id) ON DELETE CASCADE,
    position integer NOT NULL,
    version integer NOT NULL DEFAULT 1,
    element text NOT NULL,
    UNIQUE (catalogue, position)
);
CREATE TABLE invenario_pictures (
    hash text PRIMARY KEY,
    bytes bytea NOT NULL
);
CREATE TABLE invenario_catalogue_pictures (
    catalogue bigint NOT NULL REFERENCES invenario_catalogues (id) ON DELETE CASCADE,
    name text NOT NULL,
    hash text NOT NULL REFERENCES invenario_pictures (hash),
    PRIMARY KEY (catalogue, name)
);
)sql"},
    {2, R"sql(
CREATE TABLE invenario_lend_log (
    id bigserial PRIMARY KEY,
    catalogue bigint NOT NULL REFERENCES invenario_catalogues (id) ON DELETE CASCADE,
    written timestamptz NOT NULL DEFAULT now(),
    line text NOT NULL
);
)sql"},
};

}  // namespace

// The last entry stands for the newest, so entries must stay in ascending order.
int SharedSchemaVersion() {
    return std::end(kMigrations)[-1].version;
}

int MigrateSharedSchema(CPgSession& session) {
    // Up to date already: nothing to make, which a role with read rights only could not.
    CPgSession::SResult current;
    // Without the table the query fails, and with an empty one max() gives a null; both go on to
    // the migrations. A database at 3, when the entries here end at 2, counts as up to date.
    if (session.Exec("SELECT max(version) FROM invenario_schema", {}, &current) && !current.rows.empty() &&
        current.rows[0][0] && std::stoi(*current.rows[0][0]) >= SharedSchemaVersion())
        return SharedSchemaVersion();
    if (!session.Exec("CREATE TABLE IF NOT EXISTS invenario_schema (version integer PRIMARY KEY, "
                      "applied timestamptz NOT NULL DEFAULT now())"))
        return 0;
    for (const SMigration& migration : kMigrations) {
        if (!session.Begin())
            return 0;
        // The lock makes two programs starting at once take turns; the second sees it done.
        CPgSession::SResult done;
        // The lock lasts until the transaction ends, so no other program can come between this
        // check and the record it leads to.
        if (!session.Exec("LOCK TABLE invenario_schema IN EXCLUSIVE MODE") ||
            !session.Exec("SELECT 1 FROM invenario_schema WHERE version = $1", {std::to_string(migration.version)}, &done)) {
            session.Rollback();
            return 0;
        }
        if (!done.rows.empty()) {
            session.Commit();
            continue;
        }
        // Tables and record are committed together, so a script that fails halfway leaves neither
        // and runs again next time.
        if (!session.ExecScript(migration.statements) ||
            !session.Exec("INSERT INTO invenario_schema (version) VALUES ($1)", {std::to_string(migration.version)}) ||
            !session.Commit()) {
            session.Rollback();
            return 0;
        }
    }
    return SharedSchemaVersion();
}

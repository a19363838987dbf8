#pragma once

#include <string>

class CPgSession;

// The database's tables for shared catalogues, made and brought up to date by numbered
// migrations (each run once, in order, in one transaction with the record that it ran).
// Returns the schema's version after them, 0 on failure (the reason in the session's Error()).
int MigrateSharedSchema(CPgSession& session);
// The version this program's migrations bring a database to.
int SharedSchemaVersion();

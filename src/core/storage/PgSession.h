#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct pg_result;  // libpq's PGresult

// A connection to a PostgreSQL server through libpq. Every value reaches the server as a bound
// parameter: no statement text is ever built from a catalogue's data. Texts go as UTF-8, which
// the session asks the server for.
class CPgSession {
public:
    CPgSession();
    ~CPgSession();
    CPgSession(const CPgSession&) = delete;
    CPgSession& operator=(const CPgSession&) = delete;

    // Connects with a libpq connection URI or keyword string (a password comes from ~/.pgpass,
    // PGPASSWORD or the URI). False with the server's reason in Error().
    bool Open(const std::string& connection);
    const std::string& Error() const { return m_error; }

    // The rows of a statement's result, each column's text (nothing for NULL).
    using SRow = std::vector<std::optional<std::string>>;
    struct SResult {
        std::vector<SRow> rows;
        long long affected = 0;  // rows a change touched
    };
    // Runs one statement with its parameters ($1, $2 ...); binary parameters (bytea) are marked
    // by `binary` at their index. False with the server's reason in Error().
    bool Exec(const std::string& statement, const std::vector<std::optional<std::string>>& parameters = {},
              SResult* result = nullptr, const std::vector<bool>& binary = {});

    // One-dimensional arrays in PostgreSQL's binary form, for a parameter of type text[] or
    // int4[] marked binary: many rows' values in one bound parameter.
    static std::string BinaryTextArray(const std::vector<std::string>& values);
    static std::string BinaryIntArray(const std::vector<int>& values);

    // Runs the program's own fixed statements, several at once (the schema's migrations); never
    // for text that holds data.
    bool ExecScript(const char* statements);

    // One transaction around a change: Begin, then Commit; a failure in between (or a session
    // that is dropped) rolls everything back.
    bool Begin();
    bool Commit();
    void Rollback();

private:
    // A statement's answer: its rows into `result` (when given), or the server's reason; freed.
    bool TakeResult(pg_result* answer, SResult* result);

    struct SConnection;
    std::unique_ptr<SConnection> m_connection;
    std::string m_error;
    bool m_inTransaction = false;
};

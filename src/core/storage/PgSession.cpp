#include "storage/PgSession.h"

#include <libpq-fe.h>

#include <cstdint>

struct CPgSession::SConnection {
    PGconn* connection = nullptr;
    ~SConnection() {
        if (connection)
            PQfinish(connection);
    }
};

namespace {

std::string Trimmed(const char* message) {
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

CPgSession::CPgSession() = default;

CPgSession::~CPgSession() {
    if (m_inTransaction)
        Rollback();
}

bool CPgSession::Open(const std::string& connection) {
    m_error.clear();
    m_connection = std::make_unique<SConnection>();
    m_connection->connection = PQconnectdb(connection.c_str());
    if (!m_connection->connection || PQstatus(m_connection->connection) != CONNECTION_OK) {
        m_error = m_connection->connection ? Trimmed(PQerrorMessage(m_connection->connection)) : "out of memory";
        m_connection.reset();
        return false;
    }
    // The server's notices ("already exists, skipping") are no news for the user.
    PQsetNoticeProcessor(m_connection->connection, [](void*, const char*) {}, nullptr);
    // Pictures come back in the hex form whatever the server's default says.
    if (PQsetClientEncoding(m_connection->connection, "UTF8") != 0 || !Exec("SET bytea_output = 'hex'")) {
        if (m_error.empty())
            m_error = Trimmed(PQerrorMessage(m_connection->connection));
        m_connection.reset();
        return false;
    }
    return true;
}

bool CPgSession::Exec(const std::string& statement, const std::vector<std::optional<std::string>>& parameters,
                      SResult* result, const std::vector<bool>& binary) {
    if (!m_connection) {
        m_error = "not connected";
        return false;
    }
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        values.push_back(parameters[i] ? parameters[i]->data() : nullptr);
        lengths.push_back(parameters[i] ? static_cast<int>(parameters[i]->size()) : 0);
        formats.push_back(i < binary.size() && binary[i] ? 1 : 0);
    }
    return TakeResult(PQexecParams(m_connection->connection, statement.c_str(), static_cast<int>(values.size()),
                                   nullptr, values.data(), lengths.data(), formats.data(), 0),
                      result);
}

bool CPgSession::TakeResult(pg_result* answer, SResult* result) {
    const ExecStatusType status = PQresultStatus(answer);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok) {
        m_error = Trimmed(answer ? PQresultErrorMessage(answer) : PQerrorMessage(m_connection->connection));
    } else if (result) {
        result->rows.clear();
        const int rows = PQntuples(answer), columns = PQnfields(answer);
        for (int r = 0; r < rows; ++r) {
            SRow row;
            for (int c = 0; c < columns; ++c)
                row.push_back(PQgetisnull(answer, r, c)
                                  ? std::nullopt
                                  : std::optional<std::string>(std::string(PQgetvalue(answer, r, c),
                                                                           static_cast<std::size_t>(PQgetlength(answer, r, c)))));
            result->rows.push_back(std::move(row));
        }
        const char* affected = PQcmdTuples(answer);
        result->affected = affected && *affected ? std::stoll(affected) : 0;
    }
    PQclear(answer);
    return ok;
}

namespace {

void AppendInt32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

std::string ArrayHeader(std::size_t count, std::uint32_t elementType) {
    std::string out;
    AppendInt32(out, 1);  // dimensions
    AppendInt32(out, 0);  // no NULLs
    AppendInt32(out, elementType);
    AppendInt32(out, static_cast<std::uint32_t>(count));
    AppendInt32(out, 1);  // lower bound
    return out;
}

}  // namespace

std::string CPgSession::BinaryTextArray(const std::vector<std::string>& values) {
    std::string out = ArrayHeader(values.size(), 25);  // text
    for (const std::string& value : values) {
        AppendInt32(out, static_cast<std::uint32_t>(value.size()));
        out += value;
    }
    return out;
}

std::string CPgSession::BinaryIntArray(const std::vector<int>& values) {
    std::string out = ArrayHeader(values.size(), 23);  // int4
    for (const int value : values) {
        AppendInt32(out, 4);
        AppendInt32(out, static_cast<std::uint32_t>(value));
    }
    return out;
}

bool CPgSession::ExecScript(const char* statements) {
    if (!m_connection) {
        m_error = "not connected";
        return false;
    }
    return TakeResult(PQexec(m_connection->connection, statements), nullptr);
}

bool CPgSession::Begin() {
    m_inTransaction = Exec("BEGIN");
    return m_inTransaction;
}

bool CPgSession::Commit() {
    const bool ok = Exec("COMMIT");
    m_inTransaction = false;
    return ok;
}

void CPgSession::Rollback() {
    const std::string error = m_error;  // the reason the change failed stays the one told
    Exec("ROLLBACK");
    m_error = error;
    m_inTransaction = false;
}

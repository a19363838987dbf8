#pragma once

#include <optional>
#include <string>

// The address of a shared catalogue: a PostgreSQL connection URI with the catalogue's name as
// its "catalogue" parameter ("postgresql://db.example/collections?sslmode=verify-full&catalogue=Films").
// The connection part goes to libpq as it is (host, port, database, user, TLS options); a
// password in it is never kept or shown: the display form leaves it out, and the password is
// taken from ~/.pgpass or asked.
struct SSharedAddress {
    std::string connection;  // the URI without the catalogue parameter
    std::string catalogue;   // the name, empty when the address names none
    // The address as lists and titles show it: without a password.
    std::string Display() const;
    // The address with a catalogue's name, to reopen it.
    std::string WithCatalogue(const std::string& name) const;
};

// Whether a text is such an address rather than a file path.
bool IsSharedAddress(const std::string& text);
// Splits an address; nothing when it is not one.
std::optional<SSharedAddress> ParseSharedAddress(const std::string& text);

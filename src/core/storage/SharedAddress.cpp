#include "storage/SharedAddress.h"

#include <algorithm>

namespace {

// "%41" -> "A"; a broken escape stays as it is.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto hex = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        };
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            plain += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string Escape(const std::string& text) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kDigits[c >> 4];
            escaped += kDigits[c & 15];
        }
    }
    return escaped;
}

// The address without its query parameter that starts with `key` ("catalogue="); the
// parameter's value (still escaped) goes to `value` when given. Empty parameters go too.
std::string WithoutParameter(const std::string& text, std::string_view key, std::string* value) {
    const std::size_t question = text.find('?');
    if (question == std::string::npos)
        return text;
    std::string kept = text.substr(0, question);
    bool first = true;
    for (std::size_t start = question + 1; start <= text.size();) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string parameter = text.substr(start, end - start);
        if (parameter.rfind(key, 0) == 0) {
            if (value)
                *value = parameter.substr(key.size());
        } else if (!parameter.empty()) {
            kept += (first ? "?" : "&") + parameter;
            first = false;
        }
        start = end + 1;
    }
    return kept;
}

}  // namespace

bool IsSharedAddress(const std::string& text) {
    return text.rfind("postgresql://", 0) == 0 || text.rfind("postgres://", 0) == 0;
}

std::optional<SSharedAddress> ParseSharedAddress(const std::string& text) {
    if (!IsSharedAddress(text))
        return std::nullopt;
    SSharedAddress address;
    address.connection = WithoutParameter(text, "catalogue=", &address.catalogue);
    address.catalogue = Unescape(address.catalogue);
    return address;
}

std::string SSharedAddress::Display() const {
    // A password given as a parameter is left out with the parameter.
    SSharedAddress plain = *this;
    plain.connection = WithoutParameter(connection, "password=", nullptr);
    std::string shown = plain.WithCatalogue(catalogue);
    // "scheme://user:password@host" -> "scheme://user@host"
    const std::size_t authority = shown.find("://") + 3;
    const std::size_t at = shown.find('@', authority);
    const std::size_t slash = shown.find('/', authority);
    if (at != std::string::npos && (slash == std::string::npos || at < slash)) {
        const std::size_t colon = shown.find(':', authority);
        if (colon != std::string::npos && colon < at)
            shown.erase(colon, at - colon);
    }
    return shown;
}

std::string SSharedAddress::WithCatalogue(const std::string& name) const {
    if (name.empty())
        return connection;
    return connection + (connection.find('?') == std::string::npos ? "?" : "&") + "catalogue=" + Escape(name);
}

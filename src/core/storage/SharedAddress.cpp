#include "storage/SharedAddress.h"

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

}  // namespace

bool IsSharedAddress(const std::string& text) {
    return text.rfind("postgresql://", 0) == 0 || text.rfind("postgres://", 0) == 0;
}

std::optional<SSharedAddress> ParseSharedAddress(const std::string& text) {
    if (!IsSharedAddress(text))
        return std::nullopt;
    SSharedAddress address;
    const std::size_t question = text.find('?');
    address.connection = text.substr(0, question);
    if (question == std::string::npos)
        return address;
    std::string kept;
    std::size_t start = question + 1;
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string parameter = text.substr(start, end - start);
        if (parameter.rfind("catalogue=", 0) == 0)
            address.catalogue = Unescape(parameter.substr(10));
        else if (!parameter.empty())
            kept += (kept.empty() ? "?" : "&") + parameter;
        start = end + 1;
    }
    address.connection += kept;
    return address;
}

std::string SSharedAddress::Display() const {
    // A password given as a parameter is left out with the parameter.
    SSharedAddress plain = *this;
    if (const std::size_t question = plain.connection.find('?'); question != std::string::npos) {
        std::string kept;
        std::size_t start = question + 1;
        while (start <= plain.connection.size()) {
            std::size_t end = plain.connection.find('&', start);
            if (end == std::string::npos)
                end = plain.connection.size();
            const std::string parameter = plain.connection.substr(start, end - start);
            if (!parameter.empty() && parameter.rfind("password=", 0) != 0)
                kept += (kept.empty() ? "?" : "&") + parameter;
            start = end + 1;
        }
        plain.connection = plain.connection.substr(0, question) + kept;
    }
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

#pragma once

#include <optional>
#include <string>

// Keeps a secret (the proxy password) out of the settings file in clear text. It is encrypted
// with a random per-user key kept in its own file, readable only by the user (mode 0600), beside
// the settings file. A protected value is written as kPrefix followed by the base64 of the
// nonce and the ciphertext; any other stored text is an old clear-text value.
class CProtectedText {
public:
    static constexpr const char* kPrefix = "protected:v1:";

    explicit CProtectedText(std::string keyPath) : m_keyPath(std::move(keyPath)) {}

    static bool IsProtected(const std::string& stored);
    const std::string& KeyPath() const { return m_keyPath; }

    // The protected form; the key file is created when missing. Empty when no key can be had.
    std::string Protect(const std::string& clearText) const;
    // The clear text of a protected value; nothing when it cannot be decrypted (no key, a
    // damaged value, another key).
    std::optional<std::string> Unprotect(const std::string& stored) const;

private:
    bool ReadKey(unsigned char* key) const;
    bool ReadOrCreateKey(unsigned char* key) const;

    std::string m_keyPath;
};

/*
 * Encrypts short texts with libsodium's secretbox and turns them into printable, prefixed strings,
 * and back. Protect takes the key from the key file, making one if needed, and packs nonce,
 * authentication tag and ciphertext into one base64 text. Unprotect undoes these steps and gives
 * nothing as soon as one fails. The key file is the only state the two share, so a value opens
 * only while the key that sealed it is there.
 */
#include "settings/ProtectedText.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "files/FileIo.h"

namespace {

bool SodiumReady() {
    // The static makes the initialisation run once, at the first call; sodium_init gives 0 or,
    // when already done, 1, and a negative number on failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

}  // namespace

bool CProtectedText::IsProtected(const std::string& stored) {
    return stored.rfind(kPrefix, 0) == 0;
}

bool CProtectedText::ReadKey(unsigned char* key) const {
    // A regular file of exactly one key; anything else (a FIFO, a folder, damage) is no key.
    std::string bytes;
    if (!ReadWholeFile(m_keyPath, bytes, nullptr, 1, crypto_secretbox_KEYBYTES) ||
        bytes.size() != crypto_secretbox_KEYBYTES) {
        sodium_memzero(bytes.data(), bytes.size());
        return false;
    }
    std::memcpy(key, bytes.data(), crypto_secretbox_KEYBYTES);
    sodium_memzero(bytes.data(), bytes.size());
    return true;
}

// Whatever ReadKey rejects is replaced by a new random key once the write succeeds; values sealed
// with an earlier key then no longer decrypt.
bool CProtectedText::ReadOrCreateKey(unsigned char* key) const {
    if (ReadKey(key))
        return true;
    CreateFolders(std::filesystem::path(m_keyPath).parent_path().string());
    crypto_secretbox_keygen(key);
    std::string bytes(reinterpret_cast<const char*>(key), crypto_secretbox_KEYBYTES);
    const bool written = WriteFileAtomically(m_keyPath, bytes, nullptr, EFileAccess::OwnerOnly);
    sodium_memzero(bytes.data(), bytes.size());
    if (written)
        chmod(m_keyPath.c_str(), 0600);
    return written;
}

std::string CProtectedText::Protect(const std::string& clearText) const {
    if (!SodiumReady())
        return {};
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!ReadOrCreateKey(key))
        return {};
    // Nonce (24 bytes), tag (16), then as many bytes as the text: 10 characters make a box of 50.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                   clearText.size());
    // A nonce must not repeat under one key, so each call draws a new one and stores it in front,
    // where Unprotect finds it.
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clearText.data()), clearText.size(),
                          box.data(), key);
    sodium_memzero(key, sizeof key);
    std::string encoded(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    // The encoded length counts a closing zero byte, which is cut here: 50 bytes give 69, then 68
    // characters.
    encoded.resize(std::strlen(encoded.c_str()));
    return kPrefix + encoded;
}

std::optional<std::string> CProtectedText::Unprotect(const std::string& stored) const {
    if (!IsProtected(stored) || !SodiumReady())
        return std::nullopt;
    const std::string encoded = stored.substr(std::strlen(kPrefix));
    if (encoded.empty())
        return std::nullopt;  // the prefix alone: nothing to decrypt (and no buffer to decode into)
    // Base64 is longer than what it encodes, so its own length is room enough.
    std::vector<unsigned char> box(encoded.size());
    std::size_t length = 0;
    if (sodium_base642bin(box.data(), box.size(), encoded.c_str(), encoded.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    // ReadKey, not ReadOrCreateKey: a new key could not open an existing value.
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!ReadKey(key))
        return std::nullopt;
    std::string clear(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    const int failed = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()),
                                                  box.data() + crypto_secretbox_NONCEBYTES,
                                                  length - crypto_secretbox_NONCEBYTES, box.data(), key);
    sodium_memzero(key, sizeof key);
    if (failed)
        return std::nullopt;
    return clear;
}

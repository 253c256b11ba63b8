// Sealing and opening of store files. This is the only unit that touches the
// crypto library.
#include "platform/sealed_store.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <sodium.h>

#include "platform/store_key_input.h"

namespace platform {

namespace {

constexpr unsigned char kMagic[4] = {'T', 'R', 'W', 'B'};
constexpr unsigned char kVersion = 1;
// Nonce, tag and key sizes are those XChaCha20-Poly1305 prescribes. The offsets derived from them
// are the file layout, so changing one makes existing stores fail to open.
constexpr size_t kNonceSize = 24;
constexpr size_t kTagSize = 16;
constexpr size_t kKeySize = 32;
constexpr size_t kNonceOffset = 5;
constexpr size_t kTagOffset = kNonceOffset + kNonceSize;  // 29
constexpr size_t kHeaderSize = kTagOffset + kTagSize;     // 45

// The fixed key input, a build setting; kept as three blocks in read-only data.
constexpr unsigned char kKeyInput[3][16] = {
    {TARROWBY_STORE_KEY_BLOCK0},
    {TARROWBY_STORE_KEY_BLOCK1},
    {TARROWBY_STORE_KEY_BLOCK2},
};

void ensureSodium() {
    // The static runs sodium_init once, on first use; it returns 1 when the library was already
    // initialised, hence the test for not negative.
    static bool const ready = sodium_init() >= 0;
    (void)ready;
}

// The file key: the 32-byte BLAKE2b digest of the key input. The caller wipes it.
void deriveKey(unsigned char* key) {
    ensureSodium();
    unsigned char input[48];
    std::memcpy(input, kKeyInput[0], 16);
    std::memcpy(input + 16, kKeyInput[1], 16);
    std::memcpy(input + 32, kKeyInput[2], 16);
    crypto_generichash(key, kKeySize, input, sizeof input, nullptr, 0);
    sodium_memzero(input, sizeof input);
}

// Six 32-bit draws of the system random device, little-endian, with the
// monotonic clock mixed into the first eight bytes.
void makeNonce(unsigned char* nonce) {
    std::random_device device("default");
    for (size_t i = 0; i < kNonceSize / 4; ++i) {
        uint32_t v = device();
        // Lowest byte first: a draw of 0x11223344 is stored as 44 33 22 11.
        for (size_t b = 0; b < 4; ++b) nonce[i * 4 + b] = static_cast<unsigned char>(v >> (8 * b));
    }
    auto ns = static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
    // A nonce must not repeat under the same key. XOR keeps the randomness of the draws, and
    // should the device repeat them, a different clock reading still gives a different nonce.
    for (size_t b = 0; b < 8; ++b) nonce[b] ^= static_cast<unsigned char>(ns >> (8 * b));
}

}  // namespace

std::string saveEncrypt(std::string const& text) {
    unsigned char key[kKeySize];
    unsigned char nonce[kNonceSize];
    deriveKey(key);
    makeNonce(nonce);

    size_t const n = text.size();
    std::string out(kHeaderSize + n, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(bytes, kMagic, sizeof kMagic);
    bytes[4] = kVersion;
    std::memcpy(bytes + kNonceOffset, nonce, kNonceSize);
    // The detached form lets the tag go to offset 29, ahead of the ciphertext at 45. The cipher
    // keeps the length, so a 10-byte text makes a 55-byte file.
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(
        bytes + kHeaderSize, bytes + kTagOffset, nullptr, reinterpret_cast<unsigned char const*>(text.data()), n,
        nullptr, 0, nullptr, nonce, key);
    sodium_memzero(key, sizeof key);
    return out;
}

int saveDecrypt(std::string const& bytes, std::string* out) {
    if (out) out->clear();
    if (bytes.empty()) return 1;
    // Kept apart from the empty case because Prefs::reload moves a file aside on 2 but not on 1.
    // Exactly 45 bytes passes here and is opened as an empty text.
    if (bytes.size() < kHeaderSize) return 2;
    auto const* in = reinterpret_cast<unsigned char const*>(bytes.data());
    if (std::memcmp(in, kMagic, sizeof kMagic) != 0 || in[4] != kVersion) return 2;

    size_t const n = bytes.size() - kHeaderSize;
    // Decrypting into a buffer of its own keeps `out` empty until the tag has verified.
    std::vector<unsigned char> plain(n);
    unsigned char key[kKeySize];
    deriveKey(key);
    int rc = crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
        plain.data(), nullptr, in + kHeaderSize, n, in + kTagOffset, nullptr, 0, in + kNonceOffset, key);
    sodium_memzero(key, sizeof key);

    int result = 2;
    if (rc == 0) {
        if (out) out->assign(reinterpret_cast<char const*>(plain.data()), n);
        result = 0;
    }
    // Wiped on success and failure alike; after success `out` holds its own copy.
    sodium_memzero(plain.data(), n);
    return result;
}

// Prefs::reload uses this to avoid parsing a sealed legacy file as plain text.
bool looksSealed(std::string const& bytes) {
    return bytes.size() >= kHeaderSize && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

}  // namespace platform

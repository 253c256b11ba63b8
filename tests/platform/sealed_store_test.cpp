/*
 * Pins the byte layout and the result codes of the container that saveEncrypt writes and
 * saveDecrypt opens. A header takes 4 bytes of magic, 1 of version, 24 of nonce and 16 of tag, 45
 * in all, and the cipher text follows. One test crosses the unit with direct libsodium calls in
 * both directions, so that the same mistake in sealing and opening cannot cancel out. The expected
 * results are 0 for opened, 1 for empty input and 2 for refused.
 */
#include "platform/sealed_store.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <sodium.h>

#include "platform/store_key_input.h"

namespace {

using platform::looksSealed;
using platform::saveDecrypt;
using platform::saveEncrypt;

// The file key, derived here independently of the unit under test.
std::string fileKey() {
    unsigned char const input[48] = {TARROWBY_STORE_KEY_BLOCK0, TARROWBY_STORE_KEY_BLOCK1, TARROWBY_STORE_KEY_BLOCK2};
    unsigned char key[32];
    // Without a hash key this is a plain digest of the 48 bytes, cut to the 32 that the cipher
    // takes as its key. It must match the unit's own key, or both halves of the layout test fail.
    crypto_generichash(key, sizeof key, input, sizeof input, nullptr, 0);
    return std::string(reinterpret_cast<char*>(key), sizeof key);
}

// Borrows the string's bytes, so the pointer is good only while that string lives unchanged.
auto u(std::string const& s) { return reinterpret_cast<unsigned char const*>(s.data()); }

TEST(SealedStoreTest, EmptyTextGivesHeaderOnlyContainer) {
    std::string sealed = saveEncrypt("");
    ASSERT_EQ(sealed.size(), 45u);
    EXPECT_EQ(sealed.substr(0, 4), "TRWB");
    EXPECT_EQ(sealed[4], '\x01');
    std::string out = "junk";
    EXPECT_EQ(saveDecrypt(sealed, &out), 0);
    EXPECT_EQ(out, "");
}

TEST(SealedStoreTest, LayoutIsMagicVersionNonceTagCipherWithoutAssociatedData) {
    // Returns 1 when the library was already started, so only a negative value is a failure.
    ASSERT_GE(sodium_init(), 0);
    std::string text = "# Tarrowby\nmusic_volume=0.8\n";
    std::string sealed = saveEncrypt(text);
    ASSERT_EQ(sealed.size(), 45 + text.size());

    // Open it with the raw cipher at the documented offsets.
    std::string key = fileKey();
    std::string plain(text.size(), '\0');
    int rc = crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
        reinterpret_cast<unsigned char*>(plain.data()), nullptr, u(sealed) + 45, text.size(), u(sealed) + 29,
        nullptr, 0, u(sealed) + 5, u(key));
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(plain, text);

    // And the other way round: a container built by hand opens.
    unsigned char nonce[24];
    randombytes_buf(nonce, sizeof nonce);
    // The zero bytes only reserve room: the call below writes the tag at offset 29 and the cipher
    // text from 45.
    std::string made = std::string("TRWB\x01", 5) + std::string(reinterpret_cast<char*>(nonce), 24) +
                       std::string(16, '\0') + std::string(text.size(), '\0');
    auto* m = reinterpret_cast<unsigned char*>(made.data());
    crypto_aead_xchacha20poly1305_ietf_encrypt_detached(m + 45, m + 29, nullptr, u(text), text.size(), nullptr, 0,
                                                        nullptr, nonce, u(key));
    std::string out;
    EXPECT_EQ(saveDecrypt(made, &out), 0);
    EXPECT_EQ(out, text);
}

TEST(SealedStoreTest, TwoSealsOfOneTextDifferAndBothOpen) {
    std::string text = "a=1\nb=2\n";
    std::string first = saveEncrypt(text);
    std::string second = saveEncrypt(text);
    EXPECT_NE(first.substr(5, 24), second.substr(5, 24));
    EXPECT_NE(first.substr(29), second.substr(29));
    std::string a, b;
    EXPECT_EQ(saveDecrypt(first, &a), 0);
    EXPECT_EQ(saveDecrypt(second, &b), 0);
    EXPECT_EQ(a, text);
    EXPECT_EQ(b, text);
}

TEST(SealedStoreTest, AnyChangedByteFromOffsetFiveFailsAndLeavesNoPlaintext) {
    std::string sealed = saveEncrypt("slot data \x01\xff with bytes");
    for (size_t i = 5; i < sealed.size(); ++i) {
        // Flips the lowest, then the highest bit; an XOR with a non-zero mask always changes the
        // byte.
        for (unsigned char mask : {0x01, 0x80}) {
            std::string bad = sealed;
            bad[i] = static_cast<char>(bad[i] ^ mask);
            std::string out = "junk";
            EXPECT_EQ(saveDecrypt(bad, &out), 2) << "offset " << i;
            EXPECT_EQ(out, "") << "offset " << i;
        }
    }
    // Offset 4, the version, is left to its own test below.
    for (size_t i = 0; i < 4; ++i) {
        std::string bad = sealed;
        bad[i] = 'x';
        EXPECT_EQ(saveDecrypt(bad, nullptr), 2) << "magic byte " << i;
    }
}

TEST(SealedStoreTest, ShortEmptyAndForeignInputs) {
    std::string sealed = saveEncrypt("");
    std::string longer = saveEncrypt("some text");
    struct Case {
        char const* name;
        std::string bytes;
        int result;
    };
    // Only empty input gives 1. The plain text is 53 bytes, longer than a header, so its length
    // alone does not rule it out. The extra byte counts as cipher text under a tag made for none.
    Case const cases[] = {
        {"empty", "", 1},
        {"cut to 44", sealed.substr(0, 44), 2},
        {"one byte", "T", 2},
        {"plain text", "# Tarrowby\nmusic_volume=0.8\nlanguage=de\nui_scale=1.0\n", 2},
        {"extra byte", sealed + "x", 2},
        {"last byte cut", longer.substr(0, longer.size() - 1), 2},
    };
    for (auto const& c : cases) {
        std::string out = "junk";
        EXPECT_EQ(saveDecrypt(c.bytes, &out), c.result) << c.name;
        EXPECT_EQ(out, "") << c.name;
        EXPECT_EQ(saveDecrypt(c.bytes, nullptr), c.result) << c.name;
    }
}

TEST(SealedStoreTest, VersionTwoIsRefusedButStillLooksSealed) {
    std::string sealed = saveEncrypt("abc");
    std::string v2 = sealed;
    // The tag is made without associated data and does not cover this byte, so it still matches
    // and the refusal has to come from a check of the version.
    v2[4] = 2;
    EXPECT_EQ(saveDecrypt(v2, nullptr), 2);
    EXPECT_TRUE(looksSealed(v2));
}

TEST(SealedStoreTest, NullOutputStillVerifies) {
    std::string sealed = saveEncrypt("abc");
    EXPECT_EQ(saveDecrypt(sealed, nullptr), 0);
    std::string bad = sealed;
    bad.back() = static_cast<char>(bad.back() ^ 1);
    EXPECT_EQ(saveDecrypt(bad, nullptr), 2);
    EXPECT_EQ(saveDecrypt("", nullptr), 1);
}

TEST(SealedStoreTest, LooksSealedNeedsMagicAndFullHeader) {
    std::string sealed = saveEncrypt("");
    EXPECT_TRUE(looksSealed(sealed));
    EXPECT_FALSE(looksSealed(sealed.substr(0, 44)));
    // 4 + 41 zero bytes make exactly 45: neither the version nor the tag matters here.
    EXPECT_TRUE(looksSealed("TRWB" + std::string(41, '\0')));
    EXPECT_FALSE(looksSealed("TRWX" + std::string(41, '\0')));
    EXPECT_FALSE(looksSealed(""));
}

TEST(SealedStoreTest, LargeTextRoundTrips) {
    std::string text;
    // The cast keeps the low 8 bits. Every 13 steps add 92, so the pattern repeats only after 832
    // bytes, and it holds zero bytes from the start.
    for (int i = 0; i < 100000; ++i) text += static_cast<char>(i * 7 + i / 13);
    std::string out;
    EXPECT_EQ(saveDecrypt(saveEncrypt(text), &out), 0);
    EXPECT_EQ(out, text);
}

}  // namespace

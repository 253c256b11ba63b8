// The sealed form of the store files: the whole store text encrypted and
// authenticated as one message (XChaCha20-Poly1305 under a fixed file key),
// so a file changed outside the game, cut short or written by something else
// fails to open.
//
// Layout: "TRWB", version byte 1, 24-byte nonce, 16-byte tag, ciphertext of
// the same length as the text. Magic and version are not covered by the tag.
#pragma once

#include <string>

namespace platform {

// Seals `text` under a fresh nonce; never fails. An empty text gives a valid
// 45-byte container.
std::string saveEncrypt(std::string const& text);

// Opens a container. Returns 0 when it opened (`out`, if given, holds the
// text), 1 when `bytes` is empty, 2 when it is not a valid container or fails
// authentication. `out` may be null; it is emptied first and receives no
// plaintext unless the tag verifies.
int saveDecrypt(std::string const& bytes, std::string* out);

// True when `bytes` are at least as long as the container header and begin
// with the magic; the version byte is not looked at.
bool looksSealed(std::string const& bytes);

}  // namespace platform

// The sealed store file: arbitrary bytes never open (nor leak plaintext)
// unless they are a container we sealed, every text seals and opens back to
// itself, and a sealed store holding any text loads and commits to the same
// text again.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/kv_store.h"
#include "platform/sealed_store.h"

namespace {

std::string openedText(std::string const& path) {
    std::string plain;
    fuzz::check(platform::saveDecrypt(fuzz::readFile(path), &plain) == 0, "a committed store does not open");
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const bytes = fuzz::text(data, size);

    std::string plain = "left over";
    int rc = platform::saveDecrypt(bytes, &plain);
    fuzz::check(rc == 0 || plain.empty(), "a container that failed to open left text behind");
    fuzz::check((rc == 1) == bytes.empty(), "only empty bytes may read as absent");
    platform::looksSealed(bytes);

    std::string sealed = platform::saveEncrypt(bytes);
    fuzz::check(platform::looksSealed(sealed), "a sealed text does not look sealed");
    fuzz::check(sealed.size() == bytes.size() + 45, "the container is not text + 45 bytes");
    std::string back;
    fuzz::check(platform::saveDecrypt(sealed, &back) == 0 && back == bytes, "a sealed text does not open to itself");

    // The bytes as a damaged file, then as the text of a good one.
    std::string const path = fuzz::scratchDir() + "/settings.dat";
    for (bool good : {false, true}) {
        ::unlink(path.c_str());
        ::unlink((path + ".manipuliert").c_str());  // where a damaged file is moved
        fuzz::writeFile(path, good ? sealed : bytes);
        platform::Prefs prefs(path, platform::Prefs::SEALED);
        prefs.getInt("window_w", 0);
        if (!good) continue;
        fuzz::check(!prefs.tampered(), "a store we sealed counts as tampered");
        fuzz::check(prefs.commit(), "commit failed");
        std::string first = openedText(path);
        platform::Prefs again(path, platform::Prefs::SEALED);
        fuzz::check(again.commit(), "second commit failed");
        fuzz::check(openedText(path) == first, "the sealed store text changed on a second round");
    }
    return 0;
}

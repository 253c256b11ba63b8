// The plain store text as the game reads it from disk: any bytes load
// without harm, and the text a load commits loads and commits to the same
// bytes again.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/kv_store.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const path = fuzz::scratchDir() + "/store.txt";
    fuzz::writeFile(path, fuzz::text(data, size));
    std::string first;
    {
        platform::Prefs prefs(path, platform::Prefs::PLAIN);
        // The getters read every value as outside input.
        for (char const* key : {"window_w", "music_volume", "fullscreen", "language"}) {
            prefs.getInt(key, 7);
            prefs.getFloat(key, 0.5f);
            prefs.getBool(key, true);
            prefs.getString(key, "");
        }
        fuzz::check(prefs.commit(), "commit of a loaded store failed");
        first = fuzz::readFile(path);
    }
    platform::Prefs again(path, platform::Prefs::PLAIN);
    fuzz::check(again.commit(), "second commit failed");
    std::string second = fuzz::readFile(path);
    fuzz::check(first == second, "the committed store text changed on a second round", first + "\n---\n" + second);
    return 0;
}

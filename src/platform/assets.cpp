#include "platform/assets.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/assets_data.h"
#include "platform/fs.h"
#include "platform/paths.h"

namespace assets {

namespace {

// Every asset loaded so far; node-based, so references to the values stay
// valid while it grows.
std::unordered_map<std::string, std::string>& cache() {
    static std::unordered_map<std::string, std::string> loaded;
    return loaded;
}

std::string const& emptyAsset() {
    static std::string const empty;
    return empty;
}

// A developer's replacement from $TARROWBY_ASSET_DIR/assets/<name>.
bool readOverride(std::string const& name, std::string* out) {
    char const* dir = std::getenv("TARROWBY_ASSET_DIR");
    if (!dir || !*dir) return false;
    return platform::fs::readFile(std::string(dir) + "/assets/" + name, out);
}

assets_data::Entry const* findEntry(std::string const& name) {
    for (int i = 0; i < assets_data::kEntryCount; ++i)
        if (name == assets_data::kEntries[i].name) return &assets_data::kEntries[i];
    return nullptr;
}

// Scrambling is its own inverse: byte i ^ key[i % 8] ^ (i >> 8).
// Done in runs of 256 bytes, over which (i >> 8) stays the same, so the
// inner loop is a plain XOR with a fixed pattern that the compiler widens.
std::string unscramble(assets_data::Entry const& entry) {
    size_t const n = static_cast<size_t>(entry.size > 0 ? entry.size : 0);
    std::string out(n, '\0');
    unsigned char pattern[256];
    for (size_t start = 0; start < n; start += 256) {
        auto const high = static_cast<unsigned char>(start >> 8);
        for (size_t k = 0; k < 256; ++k) pattern[k] = assets_data::kKey[k & 7] ^ high;
        size_t const len = n - start < 256 ? n - start : 256;
        unsigned char const* in = entry.data + start;
        char* dst = out.data() + start;
        for (size_t k = 0; k < len; ++k) dst[k] = static_cast<char>(in[k] ^ pattern[k]);
    }
    return out;
}

bool writeFont(std::string const& path, std::string const& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // A short write or a failing close leaves a file of the wrong size, which
    // the next start rewrites; this run must not register it.
    return (std::fclose(f) == 0) && ok;
}

}  // namespace

std::string const& blob(std::string const& name) {
    auto& loaded = cache();
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;

    std::string bytes;
    if (!readOverride(name, &bytes)) {
        assets_data::Entry const* entry = findEntry(name);
        if (!entry) {
            std::fprintf(stderr, "[assets] unbekanntes Asset: %s\n", name.c_str());
            return emptyAsset();
        }
        bytes = unscramble(*entry);
    }
    return loaded.emplace(name, std::move(bytes)).first->second;
}

bool has(std::string const& name) { return findEntry(name) != nullptr; }

std::string materializeFonts() {
    std::string dir = paths::cacheDir() + "/fonts";
    if (!paths::ensureDir(dir)) return std::string();
    static constexpr char kPrefix[] = "fonts/";
    constexpr size_t kPrefixLen = sizeof kPrefix - 1;
    bool failed = false;
    for (int i = 0; i < assets_data::kEntryCount; ++i) {
        std::string name = assets_data::kEntries[i].name;
        if (name.compare(0, kPrefixLen, kPrefix) != 0) continue;
        std::string target = dir + "/" + name.substr(kPrefixLen);
        std::string const& bytes = blob(name);
        if (platform::fs::fileSize(target) == static_cast<long long>(bytes.size())) continue;
        if (!writeFont(target, bytes)) {
            std::fprintf(stderr, "[assets] kann %s nicht schreiben\n", target.c_str());
            failed = true;
        }
    }
    return failed ? std::string() : dir;
}

}  // namespace assets

// Costs of the sealed key-value store with a realistic load: four save slots
// of about 100 KB of text each.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/fs.h"
#include "platform/kv_store.h"
#include "platform/sealed_store.h"

namespace {

// A private directory, removed at exit. `base` should be tmpfs to leave the
// device's flush out of the figure, or a disk for the real commit.
struct BenchDir {
    std::string path;
    explicit BenchDir(char const* base) {
        std::string pattern = std::string(base) + "/tarrowby-kvbench-XXXXXX";
        if (char* made = ::mkdtemp(pattern.data())) path = made;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

std::string const& memDir() {
    static BenchDir dir(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    return dir.path;
}

std::string const& diskDir() {
    static BenchDir dir("/var/tmp");
    return dir.path;
}

// Four slots of save-like records: "|"- and ";"-joined fields with a few
// escaped bytes, 100 entries of about 1 KB per slot.
void fillSlots(platform::Prefs& p) {
    for (int slot = 0; slot < 4; ++slot) {
        for (int e = 0; e < 100; ++e) {
            std::string value;
            for (int r = 0; value.size() < 1000; ++r) {
                value += "OBJ|" + std::to_string(r * 37 + e) + ":" + std::to_string(slot * 11 + r) + ",TREE;";
                if (r % 17 == 0) value += "note\\line\n";
            }
            p.putString("s" + std::to_string(slot) + "_entry" + std::to_string(e), value);
        }
    }
}

// The store text as commit writes it, taken from a plain commit.
std::string const& storeText() {
    static std::string text = [] {
        std::string path = memDir() + "/text.txt";
        platform::Prefs p(path, platform::Prefs::PLAIN);
        fillSlots(p);
        p.commit();
        std::string t;
        platform::fs::readFile(path, &t);
        return t;
    }();
    return text;
}

void writeNoSync(std::string const& path, std::string const& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void BM_SealOnly(benchmark::State& state) {
    std::string const& text = storeText();
    for (auto _ : state) benchmark::DoNotOptimize(platform::saveEncrypt(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SealOnly)->Unit(benchmark::kMillisecond);

// Seal the store text and write it to disk, without the flush to the device.
void BM_SealAndWriteWithoutFsync(benchmark::State& state) {
    std::string const& text = storeText();
    std::string path = diskDir() + "/saves.dat";
    for (auto _ : state) writeNoSync(path, platform::saveEncrypt(text));
    state.counters["text_KB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_SealAndWriteWithoutFsync)->Unit(benchmark::kMillisecond);

// The whole commit: build the text, seal, write, flush and rename. On tmpfs
// the flush costs nothing; on disk it is the real fsync.
void BM_Commit(benchmark::State& state, std::string const& (*dir)()) {
    platform::Prefs p(dir() + "/saves.dat", platform::Prefs::SEALED);
    fillSlots(p);
    for (auto _ : state)
        if (!p.commit()) state.SkipWithError("commit failed");
}
BENCHMARK_CAPTURE(BM_Commit, OnTmpfs, memDir)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Commit, OnDiskWithFsync, diskDir)->Unit(benchmark::kMillisecond);

// Open the sealed file: read, authenticate, decrypt and parse.
void BM_OpenAndParse(benchmark::State& state) {
    std::string path = diskDir() + "/open.dat";
    {
        platform::Prefs p(path, platform::Prefs::SEALED);
        fillSlots(p);
        if (!p.commit()) state.SkipWithError("commit failed");
    }
    for (auto _ : state) {
        platform::Prefs p(path, platform::Prefs::SEALED);
        if (!p.has("s3_entry99")) state.SkipWithError("store did not open");
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_OpenAndParse)->Unit(benchmark::kMillisecond);

}  // namespace

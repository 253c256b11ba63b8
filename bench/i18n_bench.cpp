// Text lookups: the game looks up every drawn text every frame.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "i18n/i18n.h"
#include "i18n/i18n_data.h"

namespace {

constexpr int kLookups = 1000;

// 1000 lookups of keys the German catalogue holds.
void BM_TrCatalogueKeys(benchmark::State& state) {
    i18n::setLanguage("de");
    std::vector<char const*> keys;
    for (int i = 0; i < kLookups; ++i) keys.push_back(i18n_data::kAllKeys[i % i18n_data::kKeyCount]);
    for (auto _ : state) {
        std::size_t total = 0;
        for (char const* key : keys) total += i18n::tr(key, "x").size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_TrCatalogueKeys);

// 1000 lookups that miss the active catalogue and are served by the fallback
// map, which holds as many keys as a full catalogue.
void BM_TrFallbackKeys(benchmark::State& state) {
    i18n::setLanguage("en");
    std::vector<std::string> names;
    for (int i = 0; i < 1464; ++i) names.push_back("bench.fallback_key_" + std::to_string(i));
    for (auto const& n : names) i18n::tr(n.c_str(), "Ersatztext");
    std::vector<char const*> keys;
    for (int i = 0; i < kLookups; ++i) keys.push_back(names[static_cast<std::size_t>(i * 7) % names.size()].c_str());
    for (auto _ : state) {
        std::size_t total = 0;
        for (char const* key : keys) total += i18n::tr(key, "Ersatztext").size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_TrFallbackKeys);

void BM_TrWithPlaceholder(benchmark::State& state) {
    i18n::setLanguage("de");
    for (auto _ : state) {
        benchmark::DoNotOptimize(i18n::tr("unit.sec_short", "{{n}}s", {{"n", "42"}}));
    }
}
BENCHMARK(BM_TrWithPlaceholder);

void BM_SetLanguage(benchmark::State& state) {
    for (auto _ : state) {
        i18n::setLanguage("de");
        i18n::setLanguage("fr");
    }
    i18n::setLanguage("de");
}
BENCHMARK(BM_SetLanguage);

}  // namespace

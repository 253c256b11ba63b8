// Message log: every banner and inventory change adds a line, and every save
// writes the whole log.
#include <string>

#include <benchmark/benchmark.h>

#include "game/message_log.h"

namespace {

game::MessageLog fullLog() {
    game::MessageLog log;
    for (int i = 0; i < 1000; ++i)
        log.add("🌾 Weizen geerntet: +3 Weizen, Zeile " + std::to_string(i), 0xffffe650u, i / 10, 0.25f);
    return log;
}

// Adding to a full log: one line in at the front, the oldest out at the back.
void BM_MessageLogAddFull(benchmark::State& state) {
    game::MessageLog log = fullLog();
    std::string const text = "💰 +120 G · verkauft";
    for (auto _ : state) log.add(text, 0xff78d26eu, 4, 0.5f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MessageLogAddFull);

// Bookings of one moment that merge into the newest line.
void BM_MessageLogMergedBooking(benchmark::State& state) {
    game::MessageLog log = fullLog();
    for (auto _ : state) log.addBooking("Holz", 1, "gesammelt", 0xff96c3ebu, 4, 0.5f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MessageLogMergedBooking);

void BM_MessageLogSerializeFull(benchmark::State& state) {
    game::MessageLog log = fullLog();
    for (auto _ : state) benchmark::DoNotOptimize(log.serialize());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MessageLogSerializeFull);

void BM_MessageLogDeserializeFull(benchmark::State& state) {
    std::string const saved = fullLog().serialize();
    game::MessageLog log;
    for (auto _ : state) log.deserialize(saved);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_MessageLogDeserializeFull);

}  // namespace

// The message log screen's wrapped lines for a full log of 1000 entries of
// 80 to 200 characters: one new message while the screen is open (only that
// entry is wrapped), and the full rewrap after a resize.
#include <string>

#include <benchmark/benchmark.h>

#include "bench_renderer.h"
#include "game/message_log.h"
#include "game/view/log_line_cache.h"
#include "gfx/paint.h"

namespace {

// The wrap width and text size of the screen at 1280x720 (unit 7.68).
constexpr float kWidth = 939.52f, kSize = 1.7f * 7.68f;

std::string text(int i) {
    std::string s = "Meldung " + std::to_string(i) + ":";
    std::size_t const length = 80 + static_cast<std::size_t>(i * 37) % 121;
    while (s.size() < length) s += " Holz gesammelt";
    s.resize(length);
    return s;
}

game::MessageLog fullLog() {
    game::MessageLog log;
    for (int i = 0; i < 1000; ++i) log.add(text(i), 0xffffe650u, 1 + i / 100, 0.5f);
    return log;
}

// Text measuring needs the renderer's text set-up.
bool canMeasure(benchmark::State& state) {
    if (benchsupport::renderer()) return true;
    state.SkipWithError("no renderer");
    return false;
}

void BM_MessageLogCacheNewMessage(benchmark::State& state) {
    if (!canMeasure(state)) return;
    game::MessageLog log = fullLog();
    game::LogLineCache cache;
    gfx::Paint paint;
    cache.update(log, paint, kWidth, kSize);
    int i = 1000;
    for (auto _ : state) {
        log.add(text(i++), 0xff96c3ebu, 12, 0.25f);
        cache.update(log, paint, kWidth, kSize);
    }
    state.counters["wrapped"] = static_cast<double>(cache.wrappedLast());
}
BENCHMARK(BM_MessageLogCacheNewMessage)->Unit(benchmark::kMicrosecond);

// Two widths in turn, as a window resized back and forth.
void BM_MessageLogCacheResize(benchmark::State& state) {
    if (!canMeasure(state)) return;
    game::MessageLog log = fullLog();
    game::LogLineCache cache;
    gfx::Paint paint;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        cache.update(log, paint, wide ? kWidth : kWidth - 60.0f, kSize);
    }
    state.counters["wrapped"] = static_cast<double>(cache.wrappedLast());
}
BENCHMARK(BM_MessageLogCacheResize)->Unit(benchmark::kMillisecond);

}  // namespace

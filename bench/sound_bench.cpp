// Cost of the audio callback's mix and of synthesising effects and tracks.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/audio/sound_manager.h"

namespace {

using game::SoundManager;

// One callback block: eight sounding voices and the music channel.
void BM_MixBlock(benchmark::State& state) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.sfxVolume = 1.0f;
    sound.playMusic("game");
    char const* effects[] = {"zombie_groan", "bone_rattle", "level_up", "slot_jackpot",
                             "arcade_win",   "tree_fall",   "tesla_zap", "combat_win"};
    for (char const* e : effects) sound.ensureSound(e);
    std::vector<int16_t> out(2048);
    int block = 0;
    for (auto _ : state) {
        // The shortest of these lasts about four blocks: restart them all
        // every third block so that all eight always sound.
        if (block++ % 3 == 0) {
            for (char const* e : effects) sound.play(e);
        }
        sound.mix(out.data(), 2048);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 2048);
}
BENCHMARK(BM_MixBlock);

void BM_RenderAllEffects(benchmark::State& state) {
    SoundManager sound(SoundManager::Output::Buffer);
    std::vector<std::string> names = SoundManager::effectNames();
    for (auto _ : state) {
        size_t total = 0;
        for (std::string const& n : names) total += sound.renderSound(n).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RenderAllEffects)->Unit(benchmark::kMillisecond);

void BM_RenderTrack(benchmark::State& state, char const* name) {
    SoundManager sound(SoundManager::Output::Buffer);
    for (auto _ : state) {
        std::vector<int16_t> track = sound.renderMusic(name);
        benchmark::DoNotOptimize(track.data());
    }
}
BENCHMARK_CAPTURE(BM_RenderTrack, title, "title")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTrack, game, "game")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTrack, mine, "mine")->Unit(benchmark::kMillisecond);

// What the frame loop pays for play() of a cached effect.
void BM_PlayCached(benchmark::State& state) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.play("btn_click");
    for (auto _ : state) sound.play("btn_click");
}
BENCHMARK(BM_PlayCached);

}  // namespace

#include "game/audio/sound_manager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/probe.h"

namespace game {

// Reads and sets the engine's private state for the tests.
struct SoundManagerProbe {
    static std::vector<SoundManager::Voice> voices(SoundManager& s) {
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.voices;
    }
    static std::vector<int16_t> const* music(SoundManager& s) {
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.musicSamples;
    }
    static size_t musicPos(SoundManager& s) {
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.musicPos;
    }
    static void setMusicPos(SoundManager& s, size_t pos) {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.musicPos = pos;
    }
    static void setMusicLoop(SoundManager& s, bool loop) {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.musicLoop = loop;
    }
    static float musicGain(SoundManager& s) {
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.musicGain;
    }
    static std::string const& musicName(SoundManager& s) { return s.musicName; }
    static bool musicPaused(SoundManager& s) {
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.musicPaused;
    }
    static size_t cachedSounds(SoundManager& s) {
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.soundCache.size();
    }
    static size_t cachedTracks(SoundManager& s) {
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.musicCache.size();
    }
    static uint32_t device(SoundManager& s) { return s.device; }
    static void setCloseDevice(SoundManager& s, std::function<void(uint32_t)> close) {
        s.closeDevice = std::move(close);
    }
    static void setCloseWait(SoundManager& s, std::function<void(int)> wait) { s.closeWait = std::move(wait); }
};

}  // namespace game

namespace {

using game::SoundManager;
using Probe = game::SoundManagerProbe;
using Samples = std::vector<int16_t>;

Samples mixed(SoundManager& s, int count) {
    Samples out(static_cast<size_t>(count), 12345);
    s.mix(out.data(), count);
    return out;
}

// The output rule: clip outside the 16-bit range, truncate toward zero inside.
int16_t toOutput(float sum) {
    if (sum < -32768.0f) return -32768;
    if (sum > 32767.0f) return 32767;
    return static_cast<int16_t>(std::trunc(sum));
}

TEST(SoundMixTest, VoicesAreSummedWithTheirGainAndTruncated) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.play("btn_click");
    Samples click = sound.renderSound("btn_click");
    Samples out = mixed(sound, 2000);
    int truncatedNegative = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float exact = i < click.size() ? static_cast<float>(click[i]) * 0.75f : 0.0f;
        ASSERT_EQ(out[i], toOutput(exact)) << i;
        truncatedNegative += exact < 0.0f && exact != std::floor(exact);
    }
    EXPECT_GT(truncatedNegative, 100);  // -0.75 gives 0, -10.5 gives -10
    // The finished voice is freed at the end of the block.
    EXPECT_EQ(Probe::voices(sound)[0].samples, nullptr);
}

TEST(SoundMixTest, LoudSumsClipToTheSixteenBitRange) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.sfxVolume = 1.0f;
    for (int k = 0; k < 8; ++k) sound.play("arcade_win");
    sound.musicVolume = 1.0f;
    sound.playMusic("title");
    Samples win = sound.renderSound("arcade_win");
    Samples const* title = Probe::music(sound);
    ASSERT_NE(title, nullptr);
    Samples out = mixed(sound, 4000);
    int high = 0, low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float sum = 0.0f;
        for (int k = 0; k < 8; ++k) sum += static_cast<float>(win[i]) * 1.0f;
        sum += static_cast<float>((*title)[i]) * 0.55f;
        ASSERT_EQ(out[i], toOutput(sum)) << i;
        high += out[i] == 32767;
        low += out[i] == -32768;
    }
    EXPECT_GT(high, 100);
    EXPECT_GT(low, 100);
}

TEST(SoundMixTest, ANinthEffectTakesTheVoiceFurthestThroughItsEffect) {
    SoundManager sound(SoundManager::Output::Buffer);
    // Equal effects, equal ratios: the lowest index is replaced.
    for (int k = 0; k < 8; ++k) sound.play("zombie_groan");
    mixed(sound, 500);
    sound.play("btn_click");
    auto v = Probe::voices(sound);
    EXPECT_EQ(v[0].samples, sound.ensureSound("btn_click"));
    EXPECT_EQ(v[0].pos, 0u);
    for (int k = 1; k < 8; ++k) EXPECT_EQ(v[k].pos, 500u) << k;

    // Different lengths: the shortest effect is relatively furthest along.
    SoundManager other(SoundManager::Output::Buffer);
    char const* effects[] = {"zombie_groan", "tree_fall", "level_up", "tesla_zap",
                             "bone_rattle", "rock_hit", "chest_open", "combat_win"};
    for (char const* e : effects) other.play(e);
    mixed(other, 1000);  // rock_hit (1984 samples) is at about half
    other.play("card_flip");
    auto w = Probe::voices(other);
    EXPECT_EQ(w[5].samples, other.ensureSound("card_flip"));
    EXPECT_EQ(w[5].pos, 0u);
    EXPECT_EQ(w[0].samples, other.ensureSound("zombie_groan"));

    // A free voice is always taken first: after rock_hit ends, voice 5 frees.
    mixed(other, 1400);  // card_flip (1323) ends within this block
    EXPECT_EQ(Probe::voices(other)[5].samples, nullptr);
    other.play("btn_click");
    EXPECT_EQ(Probe::voices(other)[5].samples, other.ensureSound("btn_click"));
}

TEST(SoundMixTest, EffectVolumeIsTakenWhenAnEffectStarts) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.sfxVolume = 0.5f;
    sound.play("zombie_groan");
    sound.sfxVolume = 0.0f;
    sound.play("tree_hit");
    sound.sfxVolume = -0.5f;
    sound.play("tree_hit");
    auto v = Probe::voices(sound);
    EXPECT_FLOAT_EQ(v[0].gain, 0.5f);
    EXPECT_EQ(v[1].samples, nullptr);
    EXPECT_EQ(Probe::cachedSounds(sound), 1u);  // nothing was even rendered

    sound.sfxVolume = 3.0f;
    sound.play("tree_hit");
    EXPECT_FLOAT_EQ(Probe::voices(sound)[1].gain, 1.0f);
    // The same effect may sound in several voices; an unknown name takes none.
    sound.play("tree_hit");
    sound.play("gather");
    sound.play("ui_click");
    v = Probe::voices(sound);
    EXPECT_EQ(v[2].samples, v[1].samples);
    EXPECT_EQ(v[3].samples, nullptr);
    EXPECT_FLOAT_EQ(v[0].gain, 0.5f);
}

TEST(SoundMixTest, EffectsAndTracksAreRenderedOnceAndUnknownNamesNeverCached) {
    SoundManager sound(SoundManager::Output::Buffer);
    auto const* a = sound.ensureSound("level_up");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(*a, sound.renderSound("level_up"));
    EXPECT_EQ(sound.ensureSound("level_up"), a);
    EXPECT_EQ(sound.ensureSound("gather"), nullptr);
    EXPECT_EQ(sound.ensureSound("gather"), nullptr);
    EXPECT_EQ(Probe::cachedSounds(sound), 1u);
    auto const* t = sound.ensureMusic("game");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(sound.ensureMusic("game"), t);
    EXPECT_EQ(sound.ensureMusic("menu"), nullptr);
    EXPECT_EQ(Probe::cachedTracks(sound), 1u);
}

TEST(SoundMusicTest, TrackPlaysAtItsGainAndLoopsWithinABlock) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.playMusic("title");
    EXPECT_FLOAT_EQ(Probe::musicGain(sound), 0.15f * 0.55f);
    Samples const* track = Probe::music(sound);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(Probe::musicName(sound), "title");
    Samples out = mixed(sound, 3000);
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(out[i], toOutput(static_cast<float>((*track)[i]) * (0.15f * 0.55f))) << i;
    }
    // From the last sample straight to the first.
    size_t n = track->size();
    Probe::setMusicPos(sound, n - 10);
    out = mixed(sound, 30);
    for (size_t i = 0; i < 30; ++i) {
        size_t src = i < 10 ? n - 10 + i : i - 10;
        ASSERT_EQ(out[i], toOutput(static_cast<float>((*track)[src]) * (0.15f * 0.55f))) << i;
    }
    EXPECT_EQ(Probe::musicPos(sound), 20u);

    // Without the loop flag the channel ends at the track's end.
    Probe::setMusicLoop(sound, false);
    Probe::setMusicPos(sound, n - 5);
    out = mixed(sound, 20);
    EXPECT_EQ(Probe::music(sound), nullptr);
    for (size_t i = 5; i < 20; ++i) EXPECT_EQ(out[i], 0);
}

TEST(SoundMusicTest, PlayingTheCurrentNameChangesNothing) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.playMusic("game");
    mixed(sound, 1000);
    sound.pauseMusic();
    sound.playMusic("game");
    EXPECT_TRUE(Probe::musicPaused(sound));
    EXPECT_EQ(Probe::musicPos(sound), 1000u);
    // Paused: the mixer skips the channel and keeps its place.
    Samples out = mixed(sound, 500);
    EXPECT_EQ(out, Samples(500, 0));
    EXPECT_EQ(Probe::musicPos(sound), 1000u);
    sound.resumeMusic();
    mixed(sound, 10);
    EXPECT_EQ(Probe::musicPos(sound), 1010u);

    // Another name restarts from its first sample, unpaused.
    sound.pauseMusic();
    sound.playMusic("title");
    EXPECT_FALSE(Probe::musicPaused(sound));
    EXPECT_EQ(Probe::musicPos(sound), 0u);

    // After stopMusic the same name starts again from the beginning.
    mixed(sound, 100);
    sound.stopMusic();
    EXPECT_EQ(Probe::music(sound), nullptr);
    EXPECT_EQ(Probe::musicName(sound), "");
    sound.playMusic("title");
    EXPECT_EQ(Probe::musicPos(sound), 0u);
    EXPECT_NE(Probe::music(sound), nullptr);
}

TEST(SoundMusicTest, ATrackWithoutARecipeIsCurrentAndSilent) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.playMusic("title");
    sound.playMusic("credits");
    EXPECT_EQ(Probe::musicName(sound), "credits");
    EXPECT_EQ(Probe::music(sound), nullptr);
    EXPECT_EQ(mixed(sound, 100), Samples(100, 0));
    sound.playMusic("credits");
    EXPECT_EQ(Probe::musicName(sound), "credits");
    EXPECT_EQ(Probe::cachedTracks(sound), 1u);  // "title" only
}

TEST(SoundMusicTest, MusicVolumeIsClampedAndAppliedAtOnce) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.playMusic("mine");
    struct Case {
        float in, volume, gain;
    };
    for (Case c : {Case{2.0f, 1.0f, 0.55f}, Case{-1.0f, 0.0f, 0.0f}, Case{0.5f, 0.5f, 0.275f},
                   Case{1.0f, 1.0f, 0.55f}}) {
        sound.applyMusicVolume(c.in);
        EXPECT_FLOAT_EQ(sound.musicVolume, c.volume) << c.in;
        EXPECT_FLOAT_EQ(Probe::musicGain(sound), c.gain) << c.in;
    }
    // The volume at the start of a track sets its gain.
    sound.musicVolume = 0.4f;
    sound.playMusic("game");
    EXPECT_FLOAT_EQ(Probe::musicGain(sound), 0.4f * 0.55f);
}

TEST(SoundMixTest, TheCallbackMixesHalfItsByteCount) {
    SoundManager a(SoundManager::Output::Buffer);
    SoundManager b(SoundManager::Output::Buffer);
    for (SoundManager* s : {&a, &b}) {
        s->play("craft_done");
        s->playMusic("game");
    }
    std::vector<uint8_t> bytes(4096, 0xAB);
    SoundManager::audioCallback(&a, bytes.data(), 4096);
    Samples expected = mixed(b, 2048);
    Samples got(2048);
    std::memcpy(got.data(), bytes.data(), 4096);
    EXPECT_EQ(got, expected);
}

TEST(SoundMixTest, AfterShutdownNothingStarts) {
    SoundManager sound(SoundManager::Output::Buffer);
    sound.play("btn_click");
    sound.playMusic("title");
    sound.shutdown();
    EXPECT_FALSE(sound.hasOutput());
    EXPECT_EQ(Probe::voices(sound)[0].samples, nullptr);
    EXPECT_EQ(Probe::music(sound), nullptr);
    EXPECT_EQ(Probe::musicName(sound), "title");  // the name stays
    sound.play("btn_click");
    sound.playMusic("game");
    EXPECT_EQ(Probe::voices(sound)[0].samples, nullptr);
    EXPECT_EQ(Probe::musicName(sound), "title");
    sound.shutdown();
    EXPECT_FALSE(sound.closeTimedOut);
}

// --- the real device, with SDL's dummy driver -------------------------------

TEST(SoundDeviceTest, DummyDeviceRunsTheCallbackAndClosesCleanly) {
    ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    testing::internal::CaptureStdout();
    SoundManager sound;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "SDL-Audiotreiber: dummy\n");
    ASSERT_TRUE(sound.hasOutput());
    ASSERT_EQ(Probe::voices(sound).size(), 8u);

    sound.play("zombie_groan");
    sound.playMusic("title");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((Probe::voices(sound)[0].pos == 0 || Probe::musicPos(sound) == 0) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(Probe::voices(sound)[0].pos, 0u);
    EXPECT_GT(Probe::musicPos(sound), 0u);

    // The tracks are made ahead of use, with the same samples.
    while (Probe::cachedTracks(sound) < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(Probe::cachedTracks(sound), 3u);
    EXPECT_EQ(*sound.ensureMusic("mine"), sound.renderMusic("mine"));

    testing::internal::CaptureStderr();
    sound.shutdown();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(sound.closeTimedOut);
    EXPECT_FALSE(sound.hasOutput());
    EXPECT_EQ(Probe::device(sound), 0u);
    sound.play("btn_click");
    sound.playMusic("game");
    EXPECT_EQ(Probe::voices(sound)[0].samples, nullptr);
    EXPECT_EQ(Probe::musicName(sound), "title");
    sound.shutdown();  // a second call returns at once
}

// SDL picks its audio driver when the audio part starts, which another test
// of this program may have done already (one leaves its device behind on
// purpose), so this runs in a fresh process: the program again with only
// the probe below, and a driver that does not exist.
TEST(SoundDeviceTest, WithoutADeviceTheGameRunsSilent) {
    testsupport::ProbeRun const run =
        testsupport::runProbe("SDL_AUDIODRIVER=no_such_driver", "SoundDeviceProbe.WithoutADevice", "2>&1");
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_NE(run.text.find("[  PASSED  ] 1 test"), std::string::npos) << run.text;
}

// Started by the test above only (see test_main.cpp).
TEST(SoundDeviceProbe, WithoutADevice) {
    testing::internal::CaptureStderr();
    SoundManager sound;
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Ton aus: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    sound.play("btn_click");
    sound.playMusic("title");
    EXPECT_FALSE(sound.hasOutput());
    EXPECT_TRUE(Probe::voices(sound).empty());
    EXPECT_EQ(Probe::musicName(sound), "");
    // The settings side still works without a device.
    sound.applyMusicVolume(2.0f);
    sound.pauseMusic();
    EXPECT_EQ(sound.musicVolume, 1.0f);
    EXPECT_TRUE(Probe::musicPaused(sound));
    sound.shutdown();
    EXPECT_FALSE(sound.closeTimedOut);
}

TEST(SoundDeviceTest, ADeviceThatWillNotCloseIsLeftBehindAfterOneAndAHalfSeconds) {
    // Declared first: the counted clock outlives every look at the device.
    int waitedMs = 0;
    SoundManager sound;
    ASSERT_TRUE(sound.hasOutput());
    auto gate = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    auto released = std::make_shared<bool>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    Probe::setCloseDevice(sound, [gate, released, finished](uint32_t id) {
        {
            std::unique_lock<std::mutex> lock(gate->first);
            gate->second.wait(lock, [&] { return *released; });
        }
        SDL_CloseAudioDevice(id);
        finished->store(true);
    });
    // The waits between the looks at the device run on a counted clock.
    Probe::setCloseWait(sound, [&waitedMs](int ms) { waitedMs += ms; });
    testing::internal::CaptureStderr();
    sound.shutdown();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Ton: das Geraet gibt nicht frei (Tonserver antwortet nicht) — beende ohne darauf zu warten.\n");
    EXPECT_TRUE(sound.closeTimedOut);
    EXPECT_EQ(waitedMs, 1500);
    EXPECT_FALSE(sound.hasOutput());
    {
        std::lock_guard<std::mutex> lock(gate->first);
        *released = true;
    }
    gate->second.notify_all();
    while (!finished->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// shutdown gives up on a slow close, the object does not: until the close has
// ended SDL may still call the mixer, and its SDL calls must not run beside
// the next start of SDL. Here the close is held until the device is looked at
// after shutdown has given up, which only a destructor that waits does.
TEST(SoundDeviceTest, TheObjectGoesOnlyAfterASlowCloseHasEnded) {
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool shutdownGaveUp = false;
        bool released = false;
        bool closed = false;
        bool destroyed = false;
        bool closedBeforeDestroyed = false;
    };
    auto gate = std::make_shared<Gate>();
    std::optional<SoundManager> sound(std::in_place);
    ASSERT_TRUE(sound->hasOutput());
    Probe::setCloseDevice(*sound, [gate](uint32_t id) {
        {
            std::unique_lock<std::mutex> lock(gate->mutex);
            gate->changed.wait(lock, [&] { return gate->released; });
        }
        SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::lock_guard<std::mutex> lock(gate->mutex);
        gate->closed = true;
        gate->changed.notify_all();
    });
    Probe::setCloseWait(*sound, [gate](int) {
        std::unique_lock<std::mutex> lock(gate->mutex);
        if (!gate->shutdownGaveUp) return;  // shutdown's looks pass at once
        gate->released = true;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->closed; });
    });
    testing::internal::CaptureStderr();
    sound->shutdown();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sound->closeTimedOut);

    std::unique_lock<std::mutex> lock(gate->mutex);
    gate->shutdownGaveUp = true;
    lock.unlock();
    std::thread destroyer([&sound, gate] {
        sound.reset();
        std::lock_guard<std::mutex> lock(gate->mutex);
        gate->closedBeforeDestroyed = gate->closed;
        gate->destroyed = true;
        gate->changed.notify_all();
    });
    lock.lock();
    // Only a safety bound for a destructor that never looks at the device.
    bool const returned = gate->changed.wait_for(lock, std::chrono::seconds(60), [&] { return gate->destroyed; });
    EXPECT_TRUE(returned) << "the destructor never looked at the closing device";
    EXPECT_TRUE(gate->closedBeforeDestroyed) << "the object went while its device was still closing";
    // Let a close still held end before the test does.
    gate->released = true;
    gate->changed.notify_all();
    gate->changed.wait(lock, [&] { return gate->closed; });
    lock.unlock();
    destroyer.join();
}

}  // namespace

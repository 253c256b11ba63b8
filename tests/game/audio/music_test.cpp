#include "game/audio/music.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using game::SoundManager;
using Samples = std::vector<int16_t>;

struct TrackCase {
    char const* name;
    int perBeat;
    int beats;  // including the silent closing beat
    float melodyAmplitude;
    float bassAmplitude;
};

constexpr TrackCase kTracks[] = {
    {"title", 10335, 33, 0.38f, 0.18f},
    {"game", 16537, 33, 0.32f, 0.15f},
    {"mine", 22050, 41, 0.30f, 0.15f},
};

class MusicTest : public ::testing::Test {
protected:
    SoundManager sound{SoundManager::Output::Buffer};
};

TEST_F(MusicTest, TracksHaveTheirLengthsAndEndOnASilentBeat) {
    EXPECT_EQ(game::samplesPerBeat(128), 10335);
    EXPECT_EQ(game::samplesPerBeat(80), 16537);
    EXPECT_EQ(game::samplesPerBeat(60), 22050);
    for (TrackCase const& c : kTracks) {
        SCOPED_TRACE(c.name);
        Samples track = sound.renderMusic(c.name);
        ASSERT_EQ(track.size(), static_cast<size_t>(c.perBeat) * static_cast<size_t>(c.beats));
        auto lastBeat = track.end() - c.perBeat;
        EXPECT_TRUE(std::all_of(lastBeat, track.end(), [](int16_t s) { return s == 0; }));
        // Not silent elsewhere.
        EXPECT_GT(*std::max_element(track.begin(), lastBeat), 1000);
    }
    EXPECT_EQ(sound.renderMusic("title").size(), 341055u);
    EXPECT_EQ(sound.renderMusic("game").size(), 545721u);
    EXPECT_EQ(sound.renderMusic("mine").size(), 904050u);
}

TEST_F(MusicTest, UnknownTrackNamesRenderNothing) {
    for (char const* name : {"", "Title", "menu", "titl", "mine "}) {
        EXPECT_TRUE(sound.renderMusic(name).empty()) << name;
    }
}

TEST_F(MusicTest, EveryBassNoteStartsLowWhileTheMelodyStartsAtZero) {
    // Bass notes lie on four-beat boundaries, where every melody note also
    // begins (phase 0, sine 0); the square wave starts at its low level.
    for (TrackCase const& c : kTracks) {
        SCOPED_TRACE(c.name);
        Samples track = sound.renderMusic(c.name);
        int low = -static_cast<int>(static_cast<double>(c.bassAmplitude) * 32767.0);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(track[static_cast<size_t>(4 * k * c.perBeat)], low) << k;
        EXPECT_EQ(track[static_cast<size_t>(32 * c.perBeat)], 0);
    }
    EXPECT_EQ(sound.renderMusic("title")[0], -5898);
}

TEST_F(MusicTest, MineEndsWithMelodyAloneThenSilence) {
    Samples track = sound.renderMusic("mine");
    size_t beat = 22050;
    // Beats 32..35: the last melody note (D4) with no bass under it.
    for (size_t j : {1u, 100u, 5000u, 40000u, 77000u}) {
        double s = std::sin(2.0 * M_PI * 293.66 * static_cast<double>(j) / 22050.0);
        int expected = static_cast<int>(static_cast<double>(0.30f) * s * 32767.0);
        EXPECT_EQ(track[32 * beat + j], expected) << j;
    }
    // Beats 36..40: a rest of four beats and the closing beat.
    EXPECT_TRUE(std::all_of(track.begin() + static_cast<long>(36 * beat), track.end(),
                            [](int16_t s) { return s == 0; }));
}

TEST_F(MusicTest, TracksStayBelowFullScale) {
    for (TrackCase const& c : kTracks) {
        Samples track = sound.renderMusic(c.name);
        auto [lo, hi] = std::minmax_element(track.begin(), track.end());
        double limit = (static_cast<double>(c.melodyAmplitude) + c.bassAmplitude) * 32767.0;
        EXPECT_LE(*hi, limit) << c.name;
        EXPECT_GE(*lo, -limit) << c.name;
        EXPECT_GT(*hi, 0.8 * limit) << c.name;  // both lines reach their peaks together somewhere
    }
}

TEST(RenderNoteTest, ShapeReleaseAndBounds) {
    // A square note: starts low (sine 0 is not above 0), full level until the
    // release, last sample at 1/release of the full level.
    Samples buf(1200, 0);
    SoundManager::renderNote(buf, 100, 440.0, 1000, 0.5f, 1);
    EXPECT_EQ(buf[99], 0);
    EXPECT_EQ(buf[100], -16383);
    int release = 120;
    for (int j : {1, 10, 500, 1000 - release}) EXPECT_EQ(std::abs(buf[static_cast<size_t>(100 + j)]), 16383) << j;
    int last = static_cast<int>(0.5 * static_cast<double>(1.0f / 120.0f) * 32767.0);
    EXPECT_EQ(last, 136);
    EXPECT_EQ(std::abs(buf[1099]), last);
    EXPECT_EQ(buf[1100], 0);
    // Half-way through the release: g = 60/120.
    EXPECT_EQ(std::abs(buf[100 + 940]), 8191);

    // A sine note is added to what is there, and the sum is clamped.
    Samples loud(50, 32000);
    SoundManager::renderNote(loud, 0, 1000.0, 50, 0.5f, 0);
    EXPECT_EQ(loud[0], 32000);  // phase 0
    EXPECT_EQ(loud[3], 32767);
    int16_t minimum = *std::min_element(loud.begin(), loud.end());
    EXPECT_LT(minimum, 32000 - 10000);

    // Short notes still fade over one sample; a note past the end is cut.
    Samples shortBuf(10, 0);
    SoundManager::renderNote(shortBuf, 5, 2000.0, 8, 1.0f, 1);
    EXPECT_EQ(shortBuf[5], -32767);
    EXPECT_EQ(std::abs(shortBuf[9]), 32767);  // the release sample (j = 7) lies beyond the end

    Samples one(4, 0);
    SoundManager::renderNote(one, 0, 2000.0, 1, 1.0f, 1);
    EXPECT_EQ(one[0], -32767);  // release = 1: g = 1/1 on the only sample
}

TEST(RenderNoteTest, NothingIsWrittenForRestsEmptyNotesOrStartsOutside) {
    Samples buf(100, 7);
    Samples const untouched = buf;
    SoundManager::renderNote(buf, 0, 0.0, 50, 1.0f, 1);     // rest
    SoundManager::renderNote(buf, 0, -5.0, 50, 1.0f, 0);    // negative frequency is a rest too
    SoundManager::renderNote(buf, 10, 440.0, 0, 1.0f, 1);   // no length
    SoundManager::renderNote(buf, 100, 440.0, 50, 1.0f, 1);  // starts at the end
    SoundManager::renderNote(buf, 500, 440.0, 50, 1.0f, 1);
    EXPECT_EQ(buf, untouched);
}

TEST_F(MusicTest, TrackLaysNotesEndToEndAndAddsTheClosingBeat) {
    using Note = SoundManager::Note;
    // 13230 bpm gives 100 samples per beat.
    std::vector<Note> melody = {{441.0, 1}, {0.0, 1}, {882.0, 2}};
    std::vector<Note> bass = {{110.25, 3}};
    Samples track = sound.renderTrack(13230.0, melody, bass, 0.25f, 0.125f);
    ASSERT_EQ(track.size(), 500u);

    Samples expected(500, 0);
    SoundManager::renderNote(expected, 0, 441.0, 100, 0.25f, 0);
    SoundManager::renderNote(expected, 200, 882.0, 200, 0.25f, 0);
    SoundManager::renderNote(expected, 0, 110.25, 300, 0.125f, 1);
    EXPECT_EQ(track, expected);
    EXPECT_TRUE(std::all_of(track.begin() + 400, track.end(), [](int16_t s) { return s == 0; }));
    // The bass alone under the rest, in its low half-wave.
    EXPECT_EQ(track[150], -4095);
}

}  // namespace

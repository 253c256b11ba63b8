/*
 * Checks synthesised 16-bit effects sample by sample, without playing them. Tests ask a
 * SoundManager for an effect's samples and compare them with the same formula worked out here, in
 * places using a std::mt19937 started from the expected seed. Agreement on noise depends on draw
 * order as well as on values, so the tests also pin how many values an effect draws and when.
 * Slot_stop is the exception to fixed seeding: its generator lives on between renders, so its test
 * runs in a child process and searches for the position in the sequence.
 */
#include "game/audio/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/audio/sound_manager.h"
#include "support/child_process.h"

namespace {

using game::SoundManager;
using Samples = std::vector<int16_t>;

struct LengthCase {
    char const* name;
    // Duration times 22050, with the fraction dropped: 0.13 s gives 2866.5, so tree_hit has 2866
    // samples.
    size_t samples;
};

// In the order renderSound tests them.
constexpr LengthCase kLengths[] = {
    {"tree_hit", 2866},     {"rock_hit", 1984},     {"bush_hit", 1543},     {"tree_fall", 9922},
    {"miss", 2425},         {"dog_bark", 6174},     {"zombie_groan", 19845}, {"bone_rattle", 13671},
    {"tesla_zap", 9261},    {"complete", 3969},     {"ui_open", 4410},      {"ui_close", 3307},
    {"btn_click", 1764},    {"craft_start", 3307},  {"craft_done", 7717},   {"farm_till", 4410},
    {"farm_plant", 2205},   {"farm_water", 6615},   {"farm_harvest", 5512}, {"chest_open", 6615},
    {"item_place", 3969},   {"level_up", 13230},    {"card_flip", 1323},    {"card_match", 3969},
    {"arcade_win", 11025},  {"arcade_lose", 8820},  {"slot_spin", 4410},    {"slot_stop", 1764},
    {"slot_jackpot", 15435}, {"combat_start", 6615}, {"combat_hit", 2646},  {"combat_crit", 4410},
    {"combat_miss", 2866},  {"combat_block", 2205}, {"combat_hurt", 3307},  {"combat_flee", 2425},
    {"combat_win", 8820},
};

// Takes exactly one draw. The shift leaves 24 bits, which a float holds exactly, so the result
// lies in [-1, 1) and can be compared with ==. A draw of 0x80000000 becomes 2^23, then 0.5, then
// 0.
float noise(std::mt19937& gen) { return static_cast<float>(gen() >> 8) * 0x1p-24f * 2.0f - 1.0f; }

double seconds(int i) { return i / 22050.0; }

class SoundEffectsTest : public ::testing::Test {
protected:
    SoundManager sound{SoundManager::Output::Buffer};
};

TEST_F(SoundEffectsTest, EveryEffectHasItsLengthAndASaneLevel) {
    std::vector<std::string> names = SoundManager::effectNames();
    // The loop indexes kLengths by position in names, so both sizes must agree before it starts.
    ASSERT_EQ(names.size(), static_cast<size_t>(game::kEffectCount));
    ASSERT_EQ(std::size(kLengths), names.size());
    for (size_t k = 0; k < names.size(); ++k) {
        LengthCase const& c = kLengths[k];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names[k], c.name);
        Samples s = sound.renderSound(c.name);
        // Must stop the test on a mismatch: the expected lengths are all above zero, so passing
        // this also means lo and hi can be dereferenced.
        ASSERT_EQ(s.size(), c.samples);
        auto [lo, hi] = std::minmax_element(s.begin(), s.end());
        // Worked in int because a sample of -32768 has the magnitude 32768, which 16 bits cannot
        // hold.
        int peak = std::max(-static_cast<int>(*lo), static_cast<int>(*hi));
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 32767);  // no effect reaches the clip level on its own
    }
}

TEST_F(SoundEffectsTest, NamesWithoutARecipeRenderNothing) {
    // Matching is exact over the whole name: wrong case, a trailing space or a mere prefix finds
    // nothing. "title" is a music track, which the effect renderer does not know.
    for (char const* name : {"", "gather", "ui_click", "TREE_HIT", "tree_hit ", "title", "tree"}) {
        EXPECT_TRUE(sound.renderSound(name).empty()) << name;
    }
}

// Holds only for effects that seed a generator afresh on each render. slot_stop is left out
// because its noise continues from one render to the next.
TEST_F(SoundEffectsTest, NoisyEffectsRepeatExactly) {
    for (char const* name : {"tree_hit", "bush_hit", "tree_fall", "dog_bark", "zombie_groan", "bone_rattle",
                             "tesla_zap", "craft_start", "farm_till", "farm_water", "farm_harvest",
                             "chest_open", "item_place", "card_flip", "combat_start", "combat_hit",
                             "combat_crit", "combat_block", "combat_hurt", "combat_flee"}) {
        EXPECT_EQ(sound.renderSound(name), sound.renderSound(name)) << name;
    }
}

// At t = 0 every sine is 0 and every envelope 1, so the first sample is the
// first noise value of the effect's own seed, weighted.
struct FirstNoiseCase {
    char const* name;
    uint32_t seed;
    // Includes whatever the envelope is at t = 0. For tree_fall that is a bell centred on 0.225 s,
    // about 0.08 at the start, so the weight is about 0.4 × 0.08 = 0.032.
    float weight;
    float offset;
    float gain;
};

TEST_F(SoundEffectsTest, EachNoisyEffectStartsWithItsOwnSeed) {
    // Seeds need not be unique: farm_water and combat_start both use 30 and differ only in weight
    // and gain.
    FirstNoiseCase const cases[] = {
        {"tree_hit", 1, 0.3f, -0.55f, 0.75f},  // the square is low while sin(0) is not above 0
        {"bush_hit", 2, 1.0f, 0, 0.45f},
        {"tree_fall", 3, 0.4f * std::exp(-50.0f * 0.225f * 0.225f), 0, 0.8f},
        {"dog_bark", 42, 0.35f, 0, 0.85f},
        {"bone_rattle", 4711, 0.3f, 0, 0.7f},
        {"tesla_zap", 20260830, 0.75f, 0, 0.55f},
        {"craft_start", 10, 0.45f, 0, 0.55f},
        {"farm_till", 20, 0.65f, 0, 0.6f},
        {"farm_water", 30, 0.3f, 0, 0.45f},
        {"farm_harvest", 40, 0.55f, 0, 0.7f},
        {"chest_open", 50, 0.25f, 0, 0.65f},
        {"item_place", 60, 0.4f, 0, 0.7f},
        {"card_flip", 70, 0.3f, 0, 0.45f},
        {"combat_start", 30, 0.25f, 0, 0.6f},
        {"combat_hit", 31, 0.35f, 0, 0.7f},
        {"combat_crit", 32, 0.3f, 0, 0.75f},
        {"combat_block", 33, 0.2f, 0, 0.55f},
        {"combat_hurt", 34, 0.4f, 0, 0.6f},
        {"combat_flee", 35, 0.4f, 0, 0.45f},
    };
    for (FirstNoiseCase const& c : cases) {
        std::mt19937 gen(c.seed);
        // With a noise value of 0.5, tree_hit gives 0.3 × 0.5 - 0.55 = -0.4, and -0.4 × 32767 ×
        // 0.75 is truncated to -9830.
        float v = c.weight * noise(gen) + c.offset;
        int expected = static_cast<int>(v * 32767.0f * c.gain);
        EXPECT_NEAR(sound.renderSound(c.name)[0], expected, 1) << c.name;
    }
    // The zombie's envelope rises from 0.
    EXPECT_EQ(sound.renderSound("zombie_groan")[0], 0);
}

TEST_F(SoundEffectsTest, BushHitDrawsOneNoiseValuePerSample) {
    Samples s = sound.renderSound("bush_hit");
    std::mt19937 gen(2);
    for (int i = 0; i < 200; ++i) {
        double v = noise(gen) * std::exp(-28.0 * seconds(i)) * 32767.0 * 0.45;
        ASSERT_NEAR(s[static_cast<size_t>(i)], std::trunc(v), 1.0) << i;
    }
}

// Tonal effects at chosen samples, against the formulas worked in double.
struct SpotCase {
    char const* name;
    int index;
    // The argument is time since the start of the effect. Cases inside a note sequence ignore it
    // and use the time since their own note began.
    std::function<double(double)> value;  // v × gain at the sample's time
};

// The phase is f × t, not a running sum, even where f itself changes with t. In "miss" f falls
// from 400 to 180, but the pitch heard falls twice as fast. An effect rewritten to accumulate
// phase would no longer match.
double sn(double f, double t) { return std::sin(2.0 * M_PI * f * t); }

TEST_F(SoundEffectsTest, TonalEffectsFollowTheirFormulas) {
    auto note = [](double f, int j, double k) {  // one note of a sequence at local sample j
        double t = seconds(j);
        return sn(f, t) * std::exp(-k * t);
    };
    SpotCase const cases[] = {
        {"rock_hit", 300, [](double t) { return (sn(780, t) + 0.5 * sn(1240, t)) * std::exp(-40 * t) * 0.55; }},
        {"miss", 1000, [](double t) { return sn(400 - 220 * t / 0.11, t) * std::exp(-18 * t) * 0.38; }},
        {"complete", 1000, [](double t) { return sn(523, t) * std::exp(-14 * t) * 0.65; }},
        {"complete", 3000, [](double t) { return sn(659, t) * std::exp(-14 * t) * 0.65; }},
        {"btn_click", 500, [](double t) { return sn(440, t) * std::exp(-50 * t) * 0.35; }},
        {"farm_plant", 700, [](double t) { return sn(180, t) * std::exp(-35 * t) * 0.42; }},
        {"ui_open", 1470 + 200, [&](double) { return note(783.99, 200, 20) * 0.45; }},
        {"ui_open", 2 * 1470 + 333, [&](double) { return note(1046.5, 333, 20) * 0.45; }},
        {"ui_close", 1653 + 400, [&](double) { return note(329.63, 400, 25) * 0.38; }},
        {"craft_done", 2572 * 2 + 90, [&](double) { return note(783.99, 90, 12) * 0.5; }},
        {"card_match", 1984 + 77, [&](double) { return note(880, 77, 18) * 0.5; }},
        {"combat_win", 2205 * 3 + 150,
         [](double) {
             // Index 2205 × 3 + 150 is sample 150 of the fourth note, and each note counts its
             // time from zero.
             double t = seconds(150);
             return (0.4 * sn(1046.5, t) + 0.1 * sn(2093, t)) * std::exp(-12 * t) * 0.65;
         }},
        {"arcade_lose", 2940 * 2 + 500,
         [](double) {
             double t = seconds(500);
             return (0.8 + 0.2 * sn(6, t)) * sn(220, t) * std::exp(-8 * t) * 0.45;
         }},
        {"slot_spin", 2000,
         [](double t) {
             // The envelope 1 - 3t would reach zero only at sample 7350, but the effect ends at
             // 4410, so it stops at a level of 0.4 instead of fading out.
             double f = 200 + 800 * t;
             return (0.3 * sn(f, t) + 0.15 * sn(1.5 * f, t)) * std::min(1.0, std::max(0.0, 1 - 3 * t)) * 0.4;
         }},
        {"combat_miss", 1500, [](double t) { return sn(500 - 350 * t / 0.13, t) * std::exp(-20 * t) * 0.35; }},
        // Overlapping notes: only note 1 sounds here; after the fourth note, silence.
        {"level_up", 2646 + 100, [&](double) { return note(659.25, 100, 15) * 0.55; }},
        {"level_up", 11000, [](double) { return 0.0; }},
    };
    for (SpotCase const& c : cases) {
        Samples s = sound.renderSound(c.name);
        double expected = c.value(seconds(c.index)) * 32767.0;
        EXPECT_NEAR(s[static_cast<size_t>(c.index)], expected, 2.0) << c.name << " @" << c.index;
    }
}

TEST_F(SoundEffectsTest, OverlappingNotesAreSummedNoteByNote) {
    auto win = [](double f, int j) {
        double t = seconds(j);
        // Each note is truncated before the sum, so 1.6 + 1.6 counts as 2, not 3.
        return std::trunc((0.4 * sn(f, t) + 0.15 * sn(2 * f, t)) * std::exp(-10 * t) * 32767.0);
    };
    Samples arcade = sound.renderSound("arcade_win");
    // Notes start every 2205 samples, so at 3000 the first is still sounding and the second is at
    // its sample 795.
    EXPECT_NEAR(arcade[3000], win(523.25, 3000) + win(659.25, 3000 - 2205), 2.0);
    // The fourth note starts at 6615, so the effect's last sample is its sample 4409, with the
    // earlier notes already over.
    EXPECT_NEAR(arcade[11024], win(1046.5, 4409), 2.0);

    auto jackpot = [](double f, int j) {
        double t = seconds(j);
        double v = (0.35 * sn(f, t) + 0.1 * sn(2 * f, t) + 0.05 * sn(3 * f, t)) * std::exp(-8 * t) *
                   (0.85 + 0.15 * sn(12, t));
        return std::trunc(v * 32767.0);
    };
    Samples slot = sound.renderSound("slot_jackpot");
    // The sixth and seventh notes overlap at the end; the seventh is cut
    // off after 2205 of its 4410 samples, mid-sound.
    for (int i : {14000, 15000, 15434}) {
        // The sixth note starts at 5 × 2205 = 11025 and the seventh at 13230. At index 15434 they
        // are at their samples 4409 and 2204.
        EXPECT_NEAR(slot[static_cast<size_t>(i)], jackpot(1567.98, i - 11025) + jackpot(2093, i - 13230), 2.0)
            << i;
    }
    int tail = 0;
    // A peak over 100 samples, because one sample could fall on a zero crossing. At 2093 Hz a
    // cycle takes about 10.5 samples, so the window holds several.
    for (size_t i = slot.size() - 100; i < slot.size(); ++i) tail = std::max(tail, std::abs(int{slot[i]}));
    EXPECT_GT(tail, 3000);
}

TEST_F(SoundEffectsTest, NoteSequencesRestartAtEachNoteAndEndAtZero) {
    for (char const* name : {"ui_close", "craft_done", "card_match"}) {
        Samples s = sound.renderSound(name);
        // These lengths are one sample longer than their notes together, such as 3307 against 2 ×
        // 1653 for ui_close, and the leftover sample stays 0.
        EXPECT_EQ(s.back(), 0) << name;
    }
    struct Seq {
        char const* name;
        int length;
        int notes;
    };
    for (Seq const& q : {Seq{"ui_open", 1470, 3}, Seq{"ui_close", 1653, 2}, Seq{"craft_done", 2572, 3},
                         Seq{"card_match", 1984, 2}, Seq{"arcade_lose", 2940, 3}, Seq{"combat_win", 2205, 4}}) {
        Samples s = sound.renderSound(q.name);
        // Holds because each note restarts its sine at phase 0. A sine running on across notes
        // would generally not be 0 here.
        for (int k = 0; k < q.notes; ++k) EXPECT_EQ(s[static_cast<size_t>(k * q.length)], 0) << q.name << k;
        // Just before a new note the old one is still sounding.
        EXPECT_NE(s[static_cast<size_t>(q.length - 1)], 0) << q.name;
    }
}

TEST_F(SoundEffectsTest, DogBarksTwiceAndDrawsNoiseOnlyWhileBarking) {
    Samples s = sound.renderSound("dog_bark");
    // Sample 2205 lies at exactly 0.1 s and still belongs to the bark, which makes 2206 samples
    // and as many draws.
    int const gapStart = 2206;  // first sample after 0.1 s
    for (int i = gapStart; i < 3087; ++i) ASSERT_EQ(s[static_cast<size_t>(i)], 0) << i;
    for (size_t i = 5293; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;  // after 0.24 s
    int sounding = 0;
    for (int i = 0; i < gapStart; ++i) sounding += s[static_cast<size_t>(i)] != 0;
    EXPECT_GT(sounding, 2000);

    // The second bark begins with the noise value after the first bark's
    // 2206 draws: nothing is drawn in the gap.
    int start = 3000;
    while (static_cast<float>(start) / 22050.0f - 0.14f < 0.0f) ++start;
    // 0.14 s falls exactly on sample 3087, so float rounding decides whether 3087 or 3088 comes
    // first. That is why start is searched for in float and not written as a constant.
    ASSERT_LE(start, 3088);
    std::mt19937 gen(42);
    gen.discard(2206);
    float n = noise(gen);
    EXPECT_NEAR(s[static_cast<size_t>(start)], 0.35 * n * 32767.0 * 0.85, 3.0);
    for (int i = start; i < start + 2000; ++i) sounding += s[static_cast<size_t>(i)] != 0;
    EXPECT_GT(sounding, 4000);
}

TEST_F(SoundEffectsTest, ChestOpenGlidesDownUnderItsNoise) {
    // Remove the noise by rendering the same seed's noise term ourselves; what
    // is left is the glide from 180 Hz to 80 Hz.
    Samples s = sound.renderSound("chest_open");
    std::mt19937 gen(50);
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        double t = seconds(i);
        // Drawn for each sample in order, which keeps this generator in step with the effect's
        // own.
        double n = noise(gen);
        double f = 180.0 - 100.0 * std::min(1.0, t / 0.3);
        double v = (0.55 * sn(f, t) + 0.25 * n) * std::exp(-4.0 * t) * 0.65 * 32767.0;
        ASSERT_NEAR(s[static_cast<size_t>(i)], v, 2.0) << i;
    }
}

std::string bytesOf(Samples const& s) {
    return std::string(reinterpret_cast<char const*>(s.data()), s.size() * sizeof(int16_t));
}

TEST(SlotStopTest, DrawsFromTheLongLivedGeneratorAcrossRenders) {
    // In a child, so that the generator's position is this test's own; the
    // child reports the next value before and after two renders.
    auto twoRenders = [] {
        float before = game::noiseSample();
        SoundManager sound(SoundManager::Output::Buffer);
        Samples a = sound.renderSound("slot_stop");
        Samples b = sound.renderSound("slot_stop");
        float after = game::noiseSample();
        // Layout of the report: both renders at 3528 bytes each, then the two floats, 7064 bytes
        // in all. The parent reads it back by these offsets.
        std::string out = bytesOf(a) + bytesOf(b);
        out.append(reinterpret_cast<char const*>(&before), sizeof before);
        out.append(reinterpret_cast<char const*>(&after), sizeof after);
        return out;
    };
    std::string report = testsupport::inChild(twoRenders);
    size_t bytes = 1764 * sizeof(int16_t);
    ASSERT_EQ(report.size(), 2 * bytes + 2 * sizeof(float));
    Samples a(1764), b(1764);
    std::memcpy(a.data(), report.data(), bytes);
    std::memcpy(b.data(), report.data() + bytes, bytes);
    float before, after;
    std::memcpy(&before, report.data() + 2 * bytes, sizeof before);
    std::memcpy(&after, report.data() + 2 * bytes + sizeof before, sizeof after);
    EXPECT_NE(a, b);

    // The generator is the seed-24301 sequence; find where the child stood.
    std::mt19937 gen(24301);
    int skipped = 0;
    while (noise(gen) != before && skipped < 1000000) ++skipped;
    // The search has also consumed the value equal to before, so gen now stands at the first draw
    // of render a. The bound turns a wrong seed into a failure instead of an endless loop.
    ASSERT_LT(skipped, 1000000);
    EXPECT_NEAR(a[0], 0.2 * noise(gen) * 32767.0 * 0.6, 1.0);
    // The line above took the first of this render's 1764 draws. Skipping the other 1763 leaves
    // gen at the first draw of the next render.
    gen.discard(1763);
    EXPECT_NEAR(b[0], 0.2 * noise(gen) * 32767.0 * 0.6, 1.0);
    gen.discard(1763);
    EXPECT_EQ(after, noise(gen));  // one draw per sample, nothing else

    // Apart from the noise the two renders are the same tone.
    for (size_t i = 0; i < a.size(); ++i) {
        double envelope = std::exp(-50.0 * seconds(static_cast<int>(i)));
        // Two noise values differ by less than 2, which the weight 0.2 turns into 0.4. The extra 2
        // covers truncation in both renders. The limit shrinks from about 7866 at the first sample
        // to about 146 at the last.
        ASSERT_LE(std::abs(a[i] - b[i]), 0.4 * envelope * 32767.0 * 0.6 + 2) << i;
    }
}

}  // namespace

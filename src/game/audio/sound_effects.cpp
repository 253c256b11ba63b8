// The 37 sound effects, each computed from a short formula. Noisy effects
// seed their own generator on every render, so each sounds the same on every
// run; only the slot reel stop draws from a generator that lives on.
#include "game/audio/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game/audio/sound_manager.h"

namespace game {

namespace {

using Samples = std::vector<int16_t>;

constexpr double kTwoPi = 6.283185307179586476925;
// Sample counts below are durations at this rate: 2205 samples last 0.1 s, and 3307 are 0.15 s
// rounded down.
constexpr float kRate = 22050.0f;

// Times, envelopes, noise and mixing are single precision; only the sines
// run in double, with 2π·f formed first and then multiplied by the time.
float sine(double frequency, float t) {
    // The phase is 2π·f·t. When a caller varies f with t, the momentary pitch is therefore the
    // slope of f·t: in combatStart f runs from 80 to 280 Hz, while the pitch reaches about 480 Hz
    // at the end.
    return static_cast<float>(std::sin(kTwoPi * frequency * static_cast<double>(t)));
}

// Starts at 1 and drops to about 0.37 after 1/k seconds; with k = 20 that is 0.05 s.
float decay(float k, float t) { return std::exp(-k * t); }

float noiseFrom(std::mt19937& gen) {
    uint32_t u = static_cast<uint32_t>(gen());
    // Only the top 24 bits are used, because a float holds them exactly. Zero maps to -1 and the
    // largest value to just under 1; with all 32 bits, rounding could reach 1 itself.
    return static_cast<float>(u >> 8) * 0x1p-24f * 2.0f - 1.0f;
}

// The state advances by one draw per call, so the number and order of calls decide the sound.
// Adding or skipping a draw in a recipe changes all noise after it.
class Noise {
public:
    explicit Noise(uint32_t seed) : gen_(seed) {}
    float operator()() { return noiseFrom(gen_); }

private:
    std::mt19937 gen_;
};

// Clamping comes before the cast, since an out-of-range float to int conversion is undefined. A v
// of 1 at gain 0.5 gives 16383.
int toSample(float v, float gain) {
    float x = v * 32767.0f * gain;
    if (x >= 32767.0f) return 32767;
    if (x <= -32768.0f) return -32768;
    return static_cast<int>(x);  // truncates toward zero
}

int16_t clampAdd(int16_t a, int b) { return static_cast<int16_t>(std::clamp(a + b, -32768, 32767)); }

// v(t) for every sample of a `count`-sample effect.
template <class V>
Samples synth(int count, float gain, V value) {
    Samples out(static_cast<size_t>(count));
    // value is called exactly once per sample in rising order, which the recipes that draw noise
    // rely on to be repeatable.
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kRate;
        out[static_cast<size_t>(i)] = static_cast<int16_t>(toSample(value(t), gain));
    }
    return out;
}

// Notes played one after another, each restarting phase and envelope; a
// sample left over after the last full note belongs to it at t' = 0.
template <class V>
Samples sequence(int count, std::initializer_list<double> notes, float gain, V value) {
    std::vector<double> freq(notes);
    int n = static_cast<int>(freq.size());
    // Needs at least one note and at least one sample per note, otherwise a division by zero
    // follows here or in the loop.
    int length = count / n;
    Samples out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // In uiClose, 3307 samples make two notes of 1653. Sample 3306 would belong to a third
        // note, so the index is held at the last one.
        int k = std::min(i / length, n - 1);
        float tl = static_cast<float>(i % length) / kRate;
        out[static_cast<size_t>(i)] = static_cast<int16_t>(toSample(value(freq[static_cast<size_t>(k)], tl), gain));
    }
    return out;
}

// Notes of `length` samples starting every `spacing` samples, summed.
template <class V>
Samples overlapping(int count, std::initializer_list<double> notes, int spacing, int length, float gain,
                    V value) {
    Samples out(static_cast<size_t>(count), 0);
    int k = 0;
    for (double f : notes) {
        int start = k++ * spacing;
        // A note may reach past the end of the effect; the second condition cuts it there.
        for (int j = 0; j < length && start + j < count; ++j) {
            float tl = static_cast<float>(j) / kRate;
            int16_t& s = out[static_cast<size_t>(start + j)];
            // Each note is clamped on its own first and the sum again, so overlapping notes
            // saturate rather than wrap.
            s = clampAdd(s, toSample(value(f, tl), gain));
        }
    }
    return out;
}

std::mt19937& slotGenerator() {
    // Lives across renders, unlike the Noise objects, so each render continues where the previous
    // one stopped.
    static std::mt19937 gen(24301u);
    return gen;
}

}  // namespace

float noiseSample() { return noiseFrom(slotGenerator()); }

// The names are the keys that play looks up, and the row order is the order effectNames returns. A
// new row also needs kEffectCount raised, or renderSound does not compile.
SoundManager::Effect const SoundManager::kEffects[] = {
    {"tree_hit", &SoundManager::treeHit},
    {"rock_hit", &SoundManager::rockHit},
    {"bush_hit", &SoundManager::bushHit},
    {"tree_fall", &SoundManager::treeFall},
    {"miss", &SoundManager::miss},
    {"dog_bark", &SoundManager::dogBark},
    {"zombie_groan", &SoundManager::zombieGroan},
    {"bone_rattle", &SoundManager::boneRattle},
    {"tesla_zap", &SoundManager::teslaZap},
    {"complete", &SoundManager::complete},
    {"ui_open", &SoundManager::uiOpen},
    {"ui_close", &SoundManager::uiClose},
    {"btn_click", &SoundManager::btnClick},
    {"craft_start", &SoundManager::craftStart},
    {"craft_done", &SoundManager::craftDone},
    {"farm_till", &SoundManager::farmTill},
    {"farm_plant", &SoundManager::farmPlant},
    {"farm_water", &SoundManager::farmWater},
    {"farm_harvest", &SoundManager::farmHarvest},
    {"chest_open", &SoundManager::chestOpen},
    {"item_place", &SoundManager::itemPlace},
    {"level_up", &SoundManager::levelUp},
    {"card_flip", &SoundManager::cardFlip},
    {"card_match", &SoundManager::cardMatch},
    {"arcade_win", &SoundManager::arcadeWin},
    {"arcade_lose", &SoundManager::arcadeLose},
    {"slot_spin", &SoundManager::slotSpin},
    {"slot_stop", &SoundManager::slotStop},
    {"slot_jackpot", &SoundManager::slotJackpot},
    {"combat_start", &SoundManager::combatStart},
    {"combat_hit", &SoundManager::combatHit},
    {"combat_crit", &SoundManager::combatCrit},
    {"combat_miss", &SoundManager::combatMiss},
    {"combat_block", &SoundManager::combatBlock},
    {"combat_hurt", &SoundManager::combatHurt},
    {"combat_flee", &SoundManager::combatFlee},
    {"combat_win", &SoundManager::combatWin},
};

// Returns an empty vector for an unknown name; ensureSound then yields null and play does nothing.
std::vector<int16_t> SoundManager::renderSound(std::string const& name) const {
    static_assert(std::size(kEffects) == kEffectCount);
    for (Effect const& e : kEffects) {
        if (name == e.name) return (this->*e.render)();
    }
    return {};
}

std::vector<std::string> SoundManager::effectNames() {
    std::vector<std::string> names;
    for (Effect const& e : kEffects) names.emplace_back(e.name);
    return names;
}

SoundManager::Samples SoundManager::treeHit() const {
    Noise noise(1);
    return synth(2866, 0.75f, [&](float t) {
        // The sign of a 110 Hz sine makes a square wave. With the noise it peaks at 0.85 before
        // the gain of 0.75, so nothing clips.
        float q = std::sin(kTwoPi * 110.0 * static_cast<double>(t)) > 0.0 ? 0.55f : -0.55f;
        return (0.3f * noise() + q) * decay(22.0f, t);
    });
}

SoundManager::Samples SoundManager::rockHit() const {
    return synth(1984, 0.55f,
                 [](float t) { return (sine(780, t) + 0.5f * sine(1240, t)) * decay(40.0f, t); });
}

SoundManager::Samples SoundManager::bushHit() const {
    Noise noise(2);
    return synth(1543, 0.45f, [&](float t) { return noise() * decay(28.0f, t); });
}

SoundManager::Samples SoundManager::treeFall() const {
    Noise noise(3);
    return synth(9922, 0.8f, [&](float t) {
        // The noise swells around 0.225 s, the middle of the 0.45 s effect, and has its own
        // bell-shaped envelope. The tone beneath fades from the start, with f going from 180 to
        // 70.
        float d = t - 0.225f;
        float burst = 0.4f * noise() * std::exp(-50.0f * d * d);
        float f = 180.0f - 110.0f * t / 0.45f;
        return burst + 0.5f * sine(f, t) * decay(4.0f, t);
    });
}

SoundManager::Samples SoundManager::miss() const {
    return synth(2425, 0.38f, [](float t) {
        float f = 400.0f - 220.0f * t / 0.11f;
        return sine(f, t) * decay(18.0f, t);
    });
}

SoundManager::Samples SoundManager::dogBark() const {
    Noise noise(42);
    return synth(6174, 0.85f, [&](float t) {
        // Two barks of 0.1 s start at 0 and 0.14 s, and a is the time within the current one. From
        // 0.13 to 0.14 s it is negative, which falls into the silent branch below. The second bark
        // restarts pitch and envelope but draws fresh noise.
        float a = t < 0.13f ? t : t - 0.14f;
        if (a < 0.0f || a > 0.1f) return 0.0f;  // between and after the barks: no noise drawn
        float f = 600.0f - 3500.0f * a;
        return std::exp(-22.0f * a) * std::max(0.0f, 1.0f - 8.0f * a) *
               (0.35f * noise() + 0.7f * sine(f, a));
    });
}

SoundManager::Samples SoundManager::zombieGroan() const {
    Noise noise(7331);
    return synth(19845, 0.42f, [&](float t) {
        float f = 78.0f - 26.0f * t / 0.9f;
        // The second tone lies at 1.48 times the first, not at a whole multiple, which makes the
        // sound rough instead of musical.
        float tone = sine(f, t) + 0.55f * sine(1.48f * f, t) + 0.22f * noise();
        float envelope = std::exp(-1.6f * t) * (0.6f + 0.4f * sine(1.6, t));
        // Fades in over the first twelfth of a second to avoid a hard start; after that the factor
        // is left out, so it never exceeds 1.
        float rise = 12.0f * t;
        if (rise <= 1.0f) envelope *= rise;
        return tone * envelope;
    });
}

SoundManager::Samples SoundManager::boneRattle() const {
    static constexpr float kStarts[] = {0.0f, 0.07f, 0.17f, 0.26f, 0.39f, 0.5f};
    static constexpr float kPitch[] = {1.0f, 1.35f, 0.85f, 1.5f, 0.95f, 1.2f};
    Noise noise(4711);
    return synth(13671, 0.7f, [&](float t) {
        float v = 0.0f;
        for (int c = 0; c < 6; ++c) {
            // d is the time since click c began. The starts are at least 0.07 s apart and a click
            // lasts 0.06 s, so no two overlap and a sample draws noise at most once.
            float d = t - kStarts[c];
            if (d < 0.0f || d > 0.06f) continue;
            v += 0.5f * std::exp(-90.0f * d) * (0.6f * noise() + 0.5f * sine(900.0f * kPitch[c], d));
        }
        return v;
    });
}

SoundManager::Samples SoundManager::teslaZap() const {
    Noise noise(20260830);
    return synth(9261, 0.55f, [&](float t) {
        // The sweep reaches 1200 + 50000 · 0.06 = 4200 exactly where the constant takes over, so
        // the frequency does not jump. The 120 Hz hum decays slowest and remains at the end.
        float w = t <= 0.06f ? 1200.0f + 50000.0f * t : 4200.0f;
        return 0.5f * sine(w, t) * decay(40.0f, t) + 0.75f * noise() * decay(26.0f, t) +
               0.28f * sine(120, t) * decay(8.0f, t);
    });
}

SoundManager::Samples SoundManager::complete() const {
    return synth(3969, 0.65f, [](float t) {
        // Both notes share one phase clock and one envelope, unlike those built with sequence: the
        // second starts at 0.09 s with the level already down to about 0.28.
        double f = t < 0.09f ? 523.0 : 659.0;
        return sine(f, t) * decay(14.0f, t);
    });
}

SoundManager::Samples SoundManager::uiOpen() const {
    return sequence(4410, {659.25, 783.99, 1046.5}, 0.45f,
                    [](double f, float t) { return sine(f, t) * decay(20.0f, t); });
}

SoundManager::Samples SoundManager::uiClose() const {
    return sequence(3307, {392, 329.63}, 0.38f,
                    [](double f, float t) { return sine(f, t) * decay(25.0f, t); });
}

SoundManager::Samples SoundManager::btnClick() const {
    return synth(1764, 0.35f, [](float t) { return sine(440, t) * decay(50.0f, t); });
}

SoundManager::Samples SoundManager::craftStart() const {
    Noise noise(10);
    return synth(3307, 0.55f,
                 [&](float t) { return (0.55f * sine(120, t) + 0.45f * noise()) * decay(30.0f, t); });
}

SoundManager::Samples SoundManager::craftDone() const {
    return sequence(7717, {523.25, 659.25, 783.99}, 0.5f,
                    [](double f, float t) { return sine(f, t) * decay(12.0f, t); });
}

SoundManager::Samples SoundManager::farmTill() const {
    Noise noise(20);
    return synth(4410, 0.6f,
                 [&](float t) { return (0.35f * sine(80, t) + 0.65f * noise()) * decay(14.0f, t); });
}

SoundManager::Samples SoundManager::farmPlant() const {
    return synth(2205, 0.42f, [](float t) { return sine(180, t) * decay(35.0f, t); });
}

SoundManager::Samples SoundManager::farmWater() const {
    Noise noise(30);
    auto drop = [](float x) {
        float y = 60.0f * x;
        return std::exp(-(y * y));
    };
    return synth(6615, 0.45f, [&](float t) {
        // Three short bursts peak at 0, 0.12 and 0.24 s and are practically silent halfway
        // between. The cap keeps the overlapping tails from lifting a peak above 1, and the linear
        // fade leaves the bursts at levels 1, 0.6 and 0.2.
        float drops = std::min(1.0f, drop(t) + drop(t - 0.12f) + drop(t - 0.24f));
        return (0.55f * sine(1800, t) + 0.3f * noise()) * drops * std::max(0.0f, 1.0f - t / 0.3f);
    });
}

SoundManager::Samples SoundManager::farmHarvest() const {
    Noise noise(40);
    return synth(5512, 0.7f, [&](float t) {
        // The ping's envelope counts from 0.15 s, so it enters at full strength. By then 880 Hz
        // has completed 132 whole cycles, so the tone starts near zero without a click.
        float ping = t >= 0.15f ? 0.45f * sine(880, t) * std::exp(-22.0f * (t - 0.15f)) : 0.0f;
        return 0.55f * noise() * decay(8.0f, t) + ping;
    });
}

SoundManager::Samples SoundManager::chestOpen() const {
    Noise noise(50);
    return synth(6615, 0.65f, [&](float t) {
        // The clamp keeps f between 180 and 80 even if the effect is made longer than 0.3 s.
        float f = 180.0f - 100.0f * std::min(1.0f, std::max(0.0f, t / 0.3f));
        return (0.55f * sine(f, t) + 0.25f * noise()) * decay(4.0f, t);
    });
}

SoundManager::Samples SoundManager::itemPlace() const {
    Noise noise(60);
    return synth(3969, 0.7f,
                 [&](float t) { return (0.6f * sine(95, t) + 0.4f * noise()) * decay(20.0f, t); });
}

SoundManager::Samples SoundManager::levelUp() const {
    // Spacing equals length here, so the four notes follow each other without overlap. They end at
    // sample 10584 of 13230, which leaves 0.12 s of silence.
    return overlapping(13230, {523.25, 659.25, 783.99, 1046.5}, 2646, 2646, 0.55f,
                       [](double f, float t) { return sine(f, t) * decay(15.0f, t); });
}

SoundManager::Samples SoundManager::cardFlip() const {
    Noise noise(70);
    return synth(1323, 0.45f,
                 [&](float t) { return (0.4f * sine(1200, t) + 0.3f * noise()) * decay(70.0f, t); });
}

SoundManager::Samples SoundManager::cardMatch() const {
    return sequence(3969, {587.33, 880}, 0.5f,
                    [](double f, float t) { return sine(f, t) * decay(18.0f, t); });
}

SoundManager::Samples SoundManager::arcadeWin() const {
    // Each note lasts twice the spacing, so up to two sound at once. The last starts at 6615 and
    // ends exactly at 11025; changing the spacing or length means changing the count too.
    return overlapping(11025, {523.25, 659.25, 783.99, 1046.5}, 2205, 4410, 1.0f, [](double f, float t) {
        return (0.4f * sine(f, t) + 0.15f * sine(2.0 * f, t)) * decay(10.0f, t);
    });
}

SoundManager::Samples SoundManager::arcadeLose() const {
    return sequence(8820, {329.63, 261.63, 220}, 0.45f, [](double f, float t) {
        // The 6 Hz tremolo swings the level between 0.6 and 1 and restarts with each note, because
        // t counts from the note's start.
        return (0.8f + 0.2f * sine(6, t)) * sine(f, t) * decay(8.0f, t);
    });
}

SoundManager::Samples SoundManager::slotSpin() const {
    return synth(4410, 0.4f, [](float t) {
        float f = 200.0f + 800.0f * t;
        // The level falls from 1 to 0.4 over the 0.2 s of the effect.
        float fade = std::min(1.0f, std::max(0.0f, 1.0f - 3.0f * t));
        return (0.3f * sine(f, t) + 0.15f * sine(1.5 * f, t)) * fade;
    });
}

SoundManager::Samples SoundManager::slotStop() const {
    return synth(1764, 0.6f, [](float t) {
        // Each render takes 1764 draws from the shared generator. play keeps the first render in
        // the sound cache, so repeated plays reuse those samples.
        return (0.5f * sine(180, t) + 0.3f * sine(90, t) + 0.2f * noiseSample()) * decay(50.0f, t);
    });
}

SoundManager::Samples SoundManager::slotJackpot() const {
    // The seventh note starts at 13230, so the count cuts it after 2205 of its 4410 samples.
    return overlapping(15435, {523.25, 659.25, 783.99, 1046.5, 1318.51, 1567.98, 2093}, 2205, 4410, 1.0f,
                       [](double f, float t) {
                           return (0.35f * sine(f, t) + 0.1f * sine(2.0 * f, t) + 0.05f * sine(3.0 * f, t)) *
                                  decay(8.0f, t) * (0.85f + 0.15f * sine(12, t));
                       });
}

SoundManager::Samples SoundManager::combatStart() const {
    // farmWater uses the same seed. Each render builds its own generator, so the two effects get
    // the same noise values but do not affect each other.
    Noise noise(30);
    return synth(6615, 0.6f, [&](float t) {
        float f = 80.0f + 200.0f * t / 0.3f;
        return (0.5f * sine(f, t) + 0.25f * noise()) * decay(6.0f, t);
    });
}

SoundManager::Samples SoundManager::combatHit() const {
    Noise noise(31);
    return synth(2646, 0.7f, [&](float t) {
        return (0.4f * sine(320, t) + 0.2f * sine(640, t) + 0.35f * noise()) * decay(30.0f, t);
    });
}

SoundManager::Samples SoundManager::combatCrit() const {
    Noise noise(32);
    return synth(4410, 0.75f, [&](float t) {
        // The tones are 1, 3 and 5 times 180 Hz, which gives a hollow, square-like timbre. All
        // parts add up to at most 1.1, and the gain of 0.75 brings that below full scale.
        return (0.45f * sine(180, t) + 0.25f * sine(540, t) + 0.1f * sine(900, t) + 0.3f * noise()) *
               decay(15.0f, t);
    });
}

SoundManager::Samples SoundManager::combatMiss() const {
    return synth(2866, 0.35f, [](float t) {
        // The divisor is the length of the effect in seconds, so f arrives at 150 just as it ends;
        // change it together with the sample count.
        float f = 500.0f - 350.0f * t / 0.13f;
        return sine(f, t) * decay(20.0f, t);
    });
}

SoundManager::Samples SoundManager::combatBlock() const {
    Noise noise(33);
    return synth(2205, 0.55f, [&](float t) {
        return (0.5f * sine(200, t) + 0.15f * sine(600, t) + 0.2f * noise()) * decay(35.0f, t);
    });
}

SoundManager::Samples SoundManager::combatHurt() const {
    Noise noise(34);
    return synth(3307, 0.6f,
                 [&](float t) { return (0.5f * sine(140, t) + 0.4f * noise()) * decay(20.0f, t); });
}

SoundManager::Samples SoundManager::combatFlee() const {
    Noise noise(35);
    return synth(2425, 0.45f, [&](float t) {
        // f rises from 300 to 700 here, where miss and combatMiss fall.
        float f = 300.0f + 400.0f * t / 0.11f;
        return (0.3f * sine(f, t) + 0.4f * noise()) * decay(15.0f, t);
    });
}

SoundManager::Samples SoundManager::combatWin() const {
    // 8820 samples divide evenly into four notes of 0.1 s, so no sample is left over.
    return sequence(8820, {523.25, 659.25, 783.99, 1046.5}, 0.65f, [](double f, float t) {
        return (0.4f * sine(f, t) + 0.1f * sine(2.0 * f, t)) * decay(12.0f, t);
    });
}

}  // namespace game

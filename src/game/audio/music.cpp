// The three music tracks: a sine melody over a square bass at a fixed tempo,
// synthesised from note lists.
#include "game/audio/music.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

// Rests count as well, since they take up time in the line; an empty line gives 0.
int beatTotal(std::vector<SoundManager::Note> const& notes) {
    int total = 0;
    for (SoundManager::Note const& n : notes) total += n.beats;
    return total;
}

}  // namespace

// An unknown name gives an empty vector. ensureMusic turns that into a null pointer, so playMusic
// then remembers the name but plays silence.
std::vector<int16_t> SoundManager::renderMusic(std::string const& name) const {
    if (name == "title") return buildTitleMusic();
    if (name == "game") return buildGameMusic();
    if (name == "mine") return buildMineMusic();
    return {};
}

std::vector<int16_t> SoundManager::renderTrack(double bpm, std::vector<Note> const& melody,
                                               std::vector<Note> const& bass, float melodyAmplitude,
                                               float bassAmplitude) const {
    // Both lines use this one truncated beat length, so the melody and the bass cannot drift
    // apart.
    int perBeat = samplesPerBeat(bpm);
    // One silent beat after the longer line before the loop starts again.
    int beats = std::max(beatTotal(melody), beatTotal(bass)) + 1;
    // The title has 32 beats in each line, so 33 beats are allocated. The mine melody has 40 beats
    // against 32 of bass, which gives 41 and lets the last eight melody beats run without bass.
    std::vector<int16_t> out(static_cast<size_t>(perBeat) * static_cast<size_t>(beats), 0);
    auto lay = [&](std::vector<Note> const& notes, float amplitude, int square) {
        // Each call starts at sample 0 again, which lays the bass under the melody instead of
        // after it.
        int start = 0;
        for (Note const& n : notes) {
            int length = n.beats * perBeat;
            renderNote(out, start, n.frequency, length, amplitude, square);
            // Rests advance the position too, although renderNote writes nothing for them.
            start += length;
        }
    };
    lay(melody, melodyAmplitude, 0);
    lay(bass, bassAmplitude, 1);
    return out;
}

// Adds one note to what the buffer already holds, so the order of the lines matters only if a sum
// reaches the clamp. A note running past the end is cut there.
void SoundManager::renderNote(std::vector<int16_t>& buffer, int start, double frequency, int length,
                              float amplitude, int square) {
    int size = static_cast<int>(buffer.size());
    if (length < 1 || start < 0 || start >= size) return;
    if (frequency <= 0.0) return;  // a rest
    // The last 12 % of the note fades out; a length of 10000 gives 1200 samples. The minimum of 1
    // keeps the division below valid for very short notes.
    int release = std::max(1, static_cast<int>(length * 0.12));
    for (int j = 0; j < length && start + j < size; ++j) {
        double s = std::sin(kTwoPi * frequency * j / kSampleRate);  // every note starts at phase 0
        if (square) s = s > 0.0 ? 1.0 : -1.0;
        float g = 1.0f;
        if (j >= length - release) {
            // The gain falls in a straight line from 1 at the first release sample to 1/release at
            // the last one, so the note ends near zero without a click.
            g = std::clamp(static_cast<float>(length - j) / static_cast<float>(release), 0.0f, 1.0f);
        }
        double x = static_cast<double>(amplitude) * s * static_cast<double>(g) * 32767.0;
        // The limits are tested before the cast, because converting an out-of-range double to int
        // is undefined.
        int add = x >= 32767.0 ? 32767 : x <= -32768.0 ? -32768 : static_cast<int>(x);
        int16_t& sample = buffer[static_cast<size_t>(start + j)];
        // The addition happens in int, so a sum that is too loud saturates instead of wrapping to
        // the opposite sign.
        sample = static_cast<int16_t>(std::clamp(sample + add, -32768, 32767));
    }
}

std::vector<int16_t> SoundManager::buildTitleMusic() const {
    std::vector<Note> melody = {
        {659.25, 1}, {587.33, 1}, {523.25, 2}, {783.99, 1}, {659.25, 1}, {587.33, 1},
        {523.25, 1}, {440, 1},    {523.25, 1}, {659.25, 2}, {587.33, 2}, {523.25, 2},
        {659.25, 1}, {783.99, 1}, {880, 1},    {783.99, 1}, {659.25, 2}, {587.33, 2},
        {440, 1},    {523.25, 1}, {659.25, 1}, {587.33, 1}, {523.25, 4},
    };
    std::vector<Note> bass = {
        {130.81, 4}, {196, 4}, {220, 4}, {174.61, 4}, {130.81, 4}, {196, 4}, {174.61, 4}, {196, 4},
    };
    // The two amplitudes add up to at most 0.56 of full scale, so the lines never clip each other.
    return renderTrack(128, melody, bass, 0.38f, 0.18f);
}

std::vector<int16_t> SoundManager::buildGameMusic() const {
    std::vector<Note> melody = {
        {523.25, 2}, {440, 2},    {349.23, 4}, {392, 2},    {440, 2},    {523.25, 3}, {0, 1},       {466.16, 2},
        {392, 2},    {349.23, 2}, {440, 2},    {523.25, 2}, {440, 1},    {392, 1},    {349.23, 4},
    };
    std::vector<Note> bass = {
        {87.31, 4}, {130.81, 4}, {146.83, 4}, {116.54, 4}, {87.31, 4}, {130.81, 4}, {174.61, 4}, {130.81, 4},
    };
    return renderTrack(80, melody, bass, 0.32f, 0.15f);
}

std::vector<int16_t> SoundManager::buildMineMusic() const {
    std::vector<Note> melody = {
        {293.66, 4}, {0, 2},      {349.23, 2}, {329.63, 3}, {293.66, 1}, {261.63, 4}, {0, 2}, {233.08, 2},
        {440, 2},    {0, 2},      {293.66, 3}, {261.63, 1}, {233.08, 2}, {440, 2},    {293.66, 4}, {0, 4},
    };
    std::vector<Note> bass = {
        {73.42, 4}, {110, 4}, {116.54, 4}, {87.31, 4}, {98, 4}, {110, 4}, {73.42, 4}, {82.41, 4},
    };
    return renderTrack(60, melody, bass, 0.30f, 0.15f);
}

}  // namespace game

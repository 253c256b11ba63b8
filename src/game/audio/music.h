// The note type of the music tracks and the tempo arithmetic they share.
#pragma once

#include "game/audio/sound_manager.h"

namespace game {

struct SoundManager::Note {
    double frequency;  // Hz; 0 is a rest
    int beats;
};

// Whole samples per beat at `bpm`, truncated.
inline int samplesPerBeat(double bpm) { return static_cast<int>(60.0 * SoundManager::kSampleRate / bpm); }

}  // namespace game

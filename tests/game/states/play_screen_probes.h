// What the play screen's test files share: a look at the effects the sound
// manager started.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/audio/sound_manager.h"

namespace game {

// Stops the audio thread so that effects stay in their voices until a test
// reads them; the effects still start as in the game.
struct SoundManagerProbe {
    static void holdStill(SoundManager& s) {
        s.shutdown();
        // shutdown stops waiting for a slow close, but until the close has
        // ended SDL may still call mix on its audio thread: wait for it as
        // the destructor does before a test touches the voices.
        s.awaitClose(-1);
        s.bufferOutput = true;
    }
    // The close of the device and the wait between two looks at it, for a
    // test that holds the close.
    static std::function<void(uint32_t)>& closeDevice(SoundManager& s) { return s.closeDevice; }
    static std::function<void(int)>& closeWait(SoundManager& s) { return s.closeWait; }
    // Ends every effect, so that the next ones are all a test sees.
    static void silence(SoundManager& s) {
        for (SoundManager::Voice& v : s.voices) v = SoundManager::Voice{};
    }
    // What the playing music is mixed with.
    static float musicGain(SoundManager& s) { return s.musicGain; }
    // Names of the effects in the voices, in voice order.
    static std::vector<std::string> playing(SoundManager& s) {
        std::vector<std::string> names;
        for (SoundManager::Voice const& v : s.voices) {
            if (!v.samples) continue;
            for (std::string const& name : SoundManager::effectNames())
                if (s.ensureSound(name) == v.samples) names.push_back(name);
        }
        return names;
    }
};

}  // namespace game

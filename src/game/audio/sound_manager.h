// The game's only source of sound: one audio output device, eight effect
// voices and one looping music channel, mixed in the audio callback. There are
// no sound files; every effect and track is synthesised the first time its
// name is asked for and kept for the life of the object.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game {

struct SoundManagerProbe;

class SoundManager {
public:
    // Every sample vector: 22050 samples per second, mono, signed 16 bits.
    static constexpr int kSampleRate = 22050;
    static constexpr int kVoiceCount = 8;

    struct Voice {
        std::vector<int16_t> const* samples = nullptr;  // null: the voice is free
        size_t pos = 0;                                  // next sample to mix
        float gain = 1.0f;
    };

    // One melody or bass note of a music track; defined with the music code.
    struct Note;

    // Where the mixed samples go. Device opens the audio output and the
    // callback pulls the mix; Buffer opens nothing and the owner pulls the
    // samples with mix() (offline rendering, tests, benchmarks).
    enum class Output { Device, Buffer };

    // Opens the device. Never fails: without a device the object stays silent.
    explicit SoundManager(Output output = Output::Device);
    ~SoundManager();
    SoundManager(SoundManager const&) = delete;
    SoundManager& operator=(SoundManager const&) = delete;

    void play(std::string const& name);       // starts the named effect once
    void playMusic(std::string const& name);  // makes the named track the looping music
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void applyMusicVolume(float volume);  // also changes the running track at once
    // Stops everything and closes the device on a thread of its own, waiting
    // for it at most 1.5 s; sets closeTimedOut when it had to give up. The
    // destructor waits for that close without a limit, so a caller that will
    // not wait has to leave the process without destroying the object.
    void shutdown();

    static void audioCallback(void* userData, uint8_t* stream, int len);
    void mix(int16_t* out, int count);

    // Cached samples of a name, rendered first when needed; null when the name
    // has no recipe. The pointer stays valid for the life of the object.
    std::vector<int16_t> const* ensureSound(std::string const& name);
    std::vector<int16_t> const* ensureMusic(std::string const& name);

    // Synthesis by name; empty for a name without a recipe.
    std::vector<int16_t> renderSound(std::string const& name) const;
    std::vector<int16_t> renderMusic(std::string const& name) const;
    // The effect names in the order renderSound tests them.
    static std::vector<std::string> effectNames();

    std::vector<int16_t> renderTrack(double bpm, std::vector<Note> const& melody,
                                     std::vector<Note> const& bass, float melodyAmplitude,
                                     float bassAmplitude) const;
    // Adds one note to `buffer`: square 1 for a square wave, 0 for a sine.
    static void renderNote(std::vector<int16_t>& buffer, int start, double frequency, int length,
                           float amplitude, int square);

    bool hasOutput() const { return device != 0 || bufferOutput; }
    // The name of the track playing, empty for none. Main thread only.
    std::string const& currentMusic() const { return musicName; }

    // Written directly by the settings code.
    float sfxVolume = 0.75f;
    float musicVolume = 0.15f;

private:
    uint32_t device = 0;

public:
    // Read by the exit path right after shutdown().
    bool closeTimedOut = false;

private:
    friend struct SoundManagerProbe;
    using Samples = std::vector<int16_t>;
    using Recipe = Samples (SoundManager::*)() const;
    struct Effect {
        char const* name;
        Recipe render;
    };
    static Effect const kEffects[];

    std::mutex mutex;
    std::map<std::string, Samples> soundCache;
    std::map<std::string, Samples> musicCache;
    std::vector<Voice> voices;
    Samples const* musicSamples = nullptr;
    size_t musicPos = 0;
    float musicGain = 1.0f;
    bool musicLoop = false;
    std::string musicName;
    bool musicPaused = false;

    bool bufferOutput = false;
    // Runs on the close thread: pauses and closes the device, ends SDL audio.
    std::function<void(uint32_t)> closeDevice;
    // Waits the given milliseconds between two looks at a closing device.
    std::function<void(int)> closeWait;
    // Renders the music tracks ahead of their first use, so that entering a
    // screen never waits for a long render.
    std::thread prerender;
    std::atomic<bool> stopping{false};
    // The close of the device. Until it has ended SDL may still call mix, so
    // it never outlives the object.
    std::thread closer;
    std::atomic<bool> closeEnded{false};

    // Looks at the closing device every 10 ms through closeWait, at most
    // `polls` times (without a limit when negative); true once the close has
    // ended, its thread then joined.
    bool awaitClose(int polls);

    Samples const* ensureIn(std::map<std::string, Samples>& cache, std::string const& name,
                            Samples (SoundManager::*render)(std::string const&) const);

    // The effects.
    Samples treeHit() const;
    Samples rockHit() const;
    Samples bushHit() const;
    Samples treeFall() const;
    Samples miss() const;
    Samples dogBark() const;
    Samples zombieGroan() const;
    Samples boneRattle() const;
    Samples teslaZap() const;
    Samples complete() const;
    Samples uiOpen() const;
    Samples uiClose() const;
    Samples btnClick() const;
    Samples craftStart() const;
    Samples craftDone() const;
    Samples farmTill() const;
    Samples farmPlant() const;
    Samples farmWater() const;
    Samples farmHarvest() const;
    Samples chestOpen() const;
    Samples itemPlace() const;
    Samples levelUp() const;
    Samples cardFlip() const;
    Samples cardMatch() const;
    Samples arcadeWin() const;
    Samples arcadeLose() const;
    Samples slotSpin() const;
    Samples slotStop() const;
    Samples slotJackpot() const;
    Samples combatStart() const;
    Samples combatHit() const;
    Samples combatCrit() const;
    Samples combatMiss() const;
    Samples combatBlock() const;
    Samples combatHurt() const;
    Samples combatFlee() const;
    Samples combatWin() const;

    // The music tracks.
    Samples buildTitleMusic() const;
    Samples buildGameMusic() const;
    Samples buildMineMusic() const;
};

}  // namespace game

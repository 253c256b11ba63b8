// The audio device, the voices and the music channel, and the mixer that runs
// in SDL's audio callback.
#include "game/audio/sound_manager.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>

namespace game {

namespace {

constexpr float kMusicScale = 0.55f;
constexpr int kClosePolls = 150;  // × 10 ms: how long shutdown waits for the device

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// True when the kernel lists at least one sound card. Without one, SDL's
// ALSA back-end still gets tried and alsa-lib prints a page of errors.
bool soundCardListed() {
    std::FILE* f = std::fopen("/proc/asound/cards", "r");
    if (!f) return false;
    char line[256];
    bool found = false;
    // Card lines start with the card's number ("  0 [PCH ]: ..."); an empty
    // list reads "--- no soundcards ---".
    while (!found && std::fgets(line, sizeof line, f)) {
        char const* p = line;
        while (*p == ' ') ++p;
        found = *p >= '0' && *p <= '9';
    }
    std::fclose(f);
    return found;
}

void closeSdlDevice(uint32_t id) {
    SDL_PauseAudioDevice(id, 1);
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // This runs on a thread of our own, not one SDL made, so SDL would never
    // free the per-thread data (its error text) these calls left behind.
    SDL_TLSCleanup();
}

}  // namespace

SoundManager::SoundManager(Output output)
    : closeDevice(closeSdlDevice), closeWait([](int ms) { SDL_Delay(static_cast<Uint32>(ms)); }) {
    if (output == Output::Buffer) {
        bufferOutput = true;
        voices.assign(kVoiceCount, Voice{});
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16LSB;
    want.channels = 1;
    want.samples = 2048;
    want.callback = &SoundManager::audioCallback;
    want.userdata = this;
    // Without a card only a sound server can play: try those alone. A driver
    // the user chose (SDL_AUDIODRIVER) is left as it is.
    if (!SDL_GetHint(SDL_HINT_AUDIODRIVER) && !soundCardListed())
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "Ton aus: %s\n", SDL_GetError());
        return;
    }
    // No changes allowed: SDL converts to whatever the hardware wants.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id == 0) {
        std::fprintf(stderr, "Ton aus: %s\n", SDL_GetError());
        return;
    }
    device = id;
    char const* driver = SDL_GetCurrentAudioDriver();
    std::printf("SDL-Audiotreiber: %s\n", driver ? driver : "");
    std::fflush(stdout);
    voices.assign(kVoiceCount, Voice{});
    SDL_PauseAudioDevice(device, 0);

    // The longest track takes tens of milliseconds to synthesise; do it here
    // rather than in the frame that first plays it. A track the main thread
    // asks for first is rendered there too; the first render cached wins and
    // both give the same samples.
    prerender = std::thread([this] {
        for (char const* name : {"title", "game", "mine"}) {
            if (stopping.load()) return;
            ensureMusic(name);
        }
    });
}

SoundManager::~SoundManager() {
    stopping.store(true);
    shutdown();
    // A close that outlasted shutdown's wait still reaches this object through
    // the callback, and SDL through its calls: it has to end first.
    awaitClose(-1);
    if (prerender.joinable()) prerender.join();
    std::lock_guard<std::mutex> lock(mutex);
    voices.clear();
    musicSamples = nullptr;
    soundCache.clear();
    musicCache.clear();
}

void SoundManager::play(std::string const& name) {
    if (!hasOutput() || sfxVolume <= 0.0f) return;
    Samples const* samples = ensureSound(name);
    if (!samples) return;
    std::lock_guard<std::mutex> lock(mutex);
    if (voices.empty()) return;
    size_t chosen = voices.size();
    for (size_t i = 0; i < voices.size(); ++i) {
        if (!voices[i].samples) {
            chosen = i;
            break;
        }
    }
    if (chosen == voices.size()) {
        // All busy: take the voice that is relatively furthest through its effect.
        auto ratio = [](Voice const& v) {
            return static_cast<double>(v.pos) / static_cast<double>(v.samples->size());
        };
        chosen = 0;
        double best = ratio(voices[0]);
        for (size_t i = 1; i < voices.size(); ++i) {
            double r = ratio(voices[i]);
            if (r > best) {
                best = r;
                chosen = i;
            }
        }
    }
    voices[chosen] = Voice{samples, 0, clamp01(sfxVolume)};
}

void SoundManager::playMusic(std::string const& name) {
    if (!hasOutput()) return;
    if (name == musicName) return;  // main thread only writes it
    Samples const* samples = ensureMusic(name);
    std::lock_guard<std::mutex> lock(mutex);
    musicName = name;
    musicSamples = samples;
    musicPos = 0;
    musicLoop = true;
    musicGain = clamp01(musicVolume * kMusicScale);
    musicPaused = false;
}

void SoundManager::stopMusic() {
    std::lock_guard<std::mutex> lock(mutex);
    musicSamples = nullptr;
    musicPos = 0;
    musicName.clear();
    musicPaused = false;
}

void SoundManager::pauseMusic() {
    std::lock_guard<std::mutex> lock(mutex);
    musicPaused = true;
}

void SoundManager::resumeMusic() {
    std::lock_guard<std::mutex> lock(mutex);
    musicPaused = false;
}

void SoundManager::applyMusicVolume(float volume) {
    musicVolume = clamp01(volume);
    std::lock_guard<std::mutex> lock(mutex);
    musicGain = clamp01(musicVolume * kMusicScale);
}

void SoundManager::shutdown() {
    if (bufferOutput) {
        bufferOutput = false;
        std::lock_guard<std::mutex> lock(mutex);
        for (Voice& v : voices) v.samples = nullptr;
        musicSamples = nullptr;
        return;
    }
    if (device == 0) return;
    uint32_t id = device;
    device = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (Voice& v : voices) v.samples = nullptr;
        musicSamples = nullptr;
    }
    // Some sound servers never answer a close: the exit path stops waiting
    // here and leaves the process without destroying the object.
    closer = std::thread([this, id, close = closeDevice] {
        close(id);
        closeEnded.store(true);
    });
    if (!awaitClose(kClosePolls)) {
        closeTimedOut = true;
        std::fprintf(stderr,
                     "Ton: das Geraet gibt nicht frei (Tonserver antwortet nicht) — beende ohne "
                     "darauf zu warten.\n");
    }
}

bool SoundManager::awaitClose(int polls) {
    if (!closer.joinable()) return true;
    for (int i = 0; !closeEnded.load() && (polls < 0 || i++ < polls);) closeWait(10);
    if (!closeEnded.load()) return false;
    closer.join();
    return true;
}

void SoundManager::audioCallback(void* userData, uint8_t* stream, int len) {
    static_cast<SoundManager*>(userData)->mix(reinterpret_cast<int16_t*>(stream), len / 2);
}

void SoundManager::mix(int16_t* out, int count) {
    std::fill(out, out + count, int16_t{0});
    std::lock_guard<std::mutex> lock(mutex);
    for (int i = 0; i < count; ++i) {
        float sum = 0.0f;
        for (Voice& v : voices) {
            if (v.samples && v.pos < v.samples->size()) {
                sum += static_cast<float>((*v.samples)[v.pos]) * v.gain;
                ++v.pos;
            }
        }
        if (musicSamples && !musicPaused) {
            if (musicPos >= musicSamples->size()) {
                if (musicLoop) {
                    musicPos = 0;
                } else {
                    musicSamples = nullptr;
                }
            }
            if (musicSamples) {
                sum += static_cast<float>((*musicSamples)[musicPos]) * musicGain;
                ++musicPos;
            }
        }
        if (sum < -32768.0f) {
            out[i] = -32768;
        } else if (sum > 32767.0f) {
            out[i] = 32767;
        } else {
            out[i] = static_cast<int16_t>(sum);  // truncates toward zero
        }
    }
    for (Voice& v : voices) {
        if (v.samples && v.pos >= v.samples->size()) v.samples = nullptr;
    }
}

SoundManager::Samples const* SoundManager::ensureIn(std::map<std::string, Samples>& cache,
                                                    std::string const& name,
                                                    Samples (SoundManager::*render)(std::string const&)
                                                        const) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = cache.find(name);
        if (it != cache.end()) return &it->second;
    }
    // Render without the lock so the callback keeps running meanwhile.
    Samples made = (this->*render)(name);
    if (made.empty()) return nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    auto [it, inserted] = cache.emplace(name, std::move(made));
    (void)inserted;  // an entry made meanwhile by another thread stays
    return &it->second;
}

std::vector<int16_t> const* SoundManager::ensureSound(std::string const& name) {
    return ensureIn(soundCache, name, &SoundManager::renderSound);
}

std::vector<int16_t> const* SoundManager::ensureMusic(std::string const& name) {
    return ensureIn(musicCache, name, &SoundManager::renderMusic);
}

}  // namespace game

#pragma once
// Sound devices over SDL2_mixer. Each device owns one wave (a Mix_Chunk) and one mixer channel
// of its own, so any number of sounds play at once. The position of a device follows a clock
// (a monotonic one, or one given for tests), which makes the rules of play/stop/rewind exact and
// independent of the audio output: when no output can be opened nothing is heard, and every
// device still opens, plays, stops and rewinds with positions advancing by the clock.
//
// SDL2_mixer and the many libraries it brings (decoders of every music format, sound servers) are
// loaded when the output is opened, not with the program: the output opens on a worker thread
// once openInBackground() is called, or else on the first use that needs it. Making devices needs
// no output, so the windows can be built before it is open.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "forms/sound.h"

struct Mix_Chunk;

namespace forms {

class SdlSoundSystem : public SoundSystem {
public:
    // `nowMs` is the clock of the positions; empty means a monotonic clock in milliseconds.
    explicit SdlSoundSystem(std::function<int64_t()> nowMs = {});
    // Waits for the worker, if one is opening the output.
    ~SdlSoundSystem() override;
    SdlSoundSystem(const SdlSoundSystem&) = delete;
    SdlSoundSystem& operator=(const SdlSoundSystem&) = delete;

    std::unique_ptr<SoundDevice> createDevice() override;

    // Opens the output on a worker thread (once; later calls do nothing). When no output can be
    // opened, `silent` is called with the reason, on that thread. A use that needs the output
    // meanwhile waits for it.
    void openInBackground(std::function<void(const std::string& reason)> silent = {});

    // Whether an audio output was opened; if not, why (SDL's text). Both open it first.
    bool audible() const;
    std::string silentReason() const;

    struct Mixer;   // the mixer's state, kept alive by every device

private:
    std::shared_ptr<Mixer> mixer_;
    std::thread opener_;
};

class SdlSoundDevice : public ClockedSoundDevice {
public:
    explicit SdlSoundDevice(std::shared_ptr<SdlSoundSystem::Mixer> mixer);
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    // Whether the mixer is sending this device's sound to the output right now (always false
    // when silent). For diagnostics and tests; the logic reads playing().
    bool sounding() const;
    int channel() const { return channel_; }

private:
    int64_t now() const override;
    int64_t load(const std::string& path) override;
    void unload() override;
    void played(bool restarted, int64_t fromMs) override;
    void stopped() override { haltOutput(); }
    void rewound() override { haltOutput(); }
    void startOutput(int64_t fromMs);
    void haltOutput();

    std::shared_ptr<SdlSoundSystem::Mixer> mixer_;
    int channel_ = -1;
    Mix_Chunk* chunk_ = nullptr;   // the whole sound, in the mixer's format
    Mix_Chunk* tail_ = nullptr;    // a view into chunk_ from a resumed position
};

}  // namespace forms

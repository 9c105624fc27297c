#pragma once
// Sound devices for tests: they read and check the wave file as the real ones do, play nothing,
// and move their position with the virtual clock. Every successful operation is logged as
// "<operation> <file name>" ("open Telefon.wav", "play Telefon.wav", "stop ...", "rewind ...",
// "close ...") so that tests can assert what the logic asked for. The log keeps the latest
// operations only (logLimit() of them) and counts those it let go, so that a long game played
// headless, whose sounds nobody reads, does not eat the memory.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/sound.h"

namespace forms {

class FakeSoundSystem : public SoundSystem {
public:
    explicit FakeSoundSystem(std::function<int64_t()> nowMs);
    std::unique_ptr<SoundDevice> createDevice() override;

    // The latest operations, oldest first.
    std::vector<std::string> log() const;
    // Empties the log and its count of operations let go.
    void clearLog();
    // How many operations the log has let go since it was last cleared, oldest first, to keep
    // within its limit.
    size_t dropped() const;
    size_t logLimit() const;
    void setLogLimit(size_t n);  // at least 1
    static constexpr size_t DefaultLogLimit = 10'000;
    // A broken device fails every play, stop and rewind, as a sound card that cannot play does.
    void setBroken(bool broken);

    struct Shared;   // the clock and the log, kept alive by every device

private:
    std::shared_ptr<Shared> shared_;
};

class FakeSoundDevice : public ClockedSoundDevice {
public:
    explicit FakeSoundDevice(std::shared_ptr<FakeSoundSystem::Shared> shared);
    const std::string& fileName() const { return name_; }

private:
    int64_t now() const override;
    int64_t load(const std::string& path) override;
    void unload() override { note("close"); }
    void checkWorking() const override;
    void played(bool, int64_t) override { note("play"); }
    void stopped() override { note("stop"); }
    void rewound() override { note("rewind"); }
    void note(const char* operation);

    std::shared_ptr<FakeSoundSystem::Shared> shared_;
    std::string name_;
};

}  // namespace forms

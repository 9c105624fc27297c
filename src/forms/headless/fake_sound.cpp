/*
 * Records sound operations as text lines, such as "open" and a file name, in a log that the system
 * and its devices share. Loading reads the WAV file for its duration. The clock and the broken
 * switch are shared too, so a change made through the system reaches devices already created.
 */
#include "forms/headless/fake_sound.h"

#include <algorithm>

#include "forms/failure.h"
#include "forms/wav.h"

namespace forms {

// Held by shared_ptr, so a device can outlive the system that created it.
struct FakeSoundSystem::Shared {
    std::function<int64_t()> nowMs;
    std::deque<std::string> log;
    size_t limit = DefaultLogLimit;
    size_t dropped = 0;
    bool broken = false;

    // Drops the oldest entries first: with limit 3 and five entries, two go and dropped grows by
    // 2.
    void keepWithinLimit() {
        while (log.size() > limit) {
            log.pop_front();
            ++dropped;
        }
    }
};

FakeSoundSystem::FakeSoundSystem(std::function<int64_t()> nowMs) : shared_(std::make_shared<Shared>()) {
    shared_->nowMs = std::move(nowMs);
}

std::unique_ptr<SoundDevice> FakeSoundSystem::createDevice() {
    return std::make_unique<FakeSoundDevice>(shared_);
}

std::vector<std::string> FakeSoundSystem::log() const { return {shared_->log.begin(), shared_->log.end()}; }

void FakeSoundSystem::clearLog() {
    shared_->log.clear();
    shared_->dropped = 0;
}

size_t FakeSoundSystem::dropped() const { return shared_->dropped; }

size_t FakeSoundSystem::logLimit() const { return shared_->limit; }

// The limit is at least 1, so the newest entry survives its own trimming; lowering it trims at
// once.
void FakeSoundSystem::setLogLimit(size_t n) {
    shared_->limit = std::max<size_t>(n, 1);
    shared_->keepWithinLimit();
}

void FakeSoundSystem::setBroken(bool broken) { shared_->broken = broken; }

FakeSoundDevice::FakeSoundDevice(std::shared_ptr<FakeSoundSystem::Shared> shared)
    : shared_(std::move(shared)) {}

// Without a clock function the time stays 0.
int64_t FakeSoundDevice::now() const { return shared_->nowMs ? shared_->nowMs() : 0; }

void FakeSoundDevice::note(const char* operation) {
    shared_->log.push_back(std::string(operation) + " " + name_);
    shared_->keepWithinLimit();
}

void FakeSoundDevice::checkWorking() const {
    if (shared_->broken) throw Failure("The sound device cannot play");
}

// When reading throws, the earlier name_ stays and nothing is logged.
int64_t FakeSoundDevice::load(const std::string& path) {
    const WavInfo info = readWav(path);   // fails for a missing or broken file; stays closed
    name_ = soundFileName(path);
    note("open");
    return info.durationMs;
}

}  // namespace forms

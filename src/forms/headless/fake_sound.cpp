#include "forms/headless/fake_sound.h"

#include "forms/failure.h"
#include "forms/wav.h"

namespace forms {

struct FakeSoundSystem::Shared {
    std::function<int64_t()> nowMs;
    std::vector<std::string> log;
    bool broken = false;
};

FakeSoundSystem::FakeSoundSystem(std::function<int64_t()> nowMs)
    : shared_(std::make_shared<Shared>(Shared{std::move(nowMs), {}})) {}

std::unique_ptr<SoundDevice> FakeSoundSystem::createDevice() {
    return std::make_unique<FakeSoundDevice>(shared_);
}

std::vector<std::string> FakeSoundSystem::log() const { return shared_->log; }

void FakeSoundSystem::clearLog() { shared_->log.clear(); }

void FakeSoundSystem::setBroken(bool broken) { shared_->broken = broken; }

FakeSoundDevice::FakeSoundDevice(std::shared_ptr<FakeSoundSystem::Shared> shared)
    : shared_(std::move(shared)) {}

int64_t FakeSoundDevice::now() const { return shared_->nowMs ? shared_->nowMs() : 0; }

void FakeSoundDevice::note(const char* operation) {
    shared_->log.push_back(std::string(operation) + " " + name_);
}

void FakeSoundDevice::checkWorking() const {
    if (shared_->broken) throw Failure("The sound device cannot play");
}

int64_t FakeSoundDevice::load(const std::string& path) {
    const WavInfo info = readWav(path);   // fails for a missing or broken file; stays closed
    name_ = soundFileName(path);
    note("open");
    return info.durationMs;
}

}  // namespace forms

/*
 * Stands in for real sound output: a device plays nothing but keeps a logical clock of its
 * position and notes what it did in a log. The system and its devices share one block holding the
 * time source, the log and the broken flag, so setBroken() also affects devices already made.
 * Files are still read, so a missing or broken one fails here too.
 */
#include "platform/headless/fake_sound.h"

#include "platform/failure.h"
#include "platform/wav.h"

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

// Without a time source the time stays 0, so positions do not move on by themselves.
int64_t FakeSoundDevice::now() const { return shared_->nowMs ? shared_->nowMs() : 0; }

void FakeSoundDevice::note(const char* operation) {
    shared_->log.push_back(std::string(operation) + " " + name_);
}

void FakeSoundDevice::requireOpen() const {
    if (!open_) throw Failure("No MCI device open");
}

// The open check comes first, so a closed device reports that it is closed even while the system
// is broken.
void FakeSoundDevice::requireWorking() const {
    requireOpen();
    if (shared_->broken) throw Failure("The sound device cannot play");
}

// The old sound is closed and logged before the new file is read, so a failed open leaves a
// "close" entry and no "open".
void FakeSoundDevice::open(const std::string& path) {
    close();
    const WavInfo info = readWav(path);   // fails for a missing or broken file; stays closed
    name_ = soundFileName(path);
    clock_.reset(info.durationMs);
    open_ = true;
    note("open");
}

// The note is written only for an open device, so repeated closes add one log entry.
void FakeSoundDevice::close() {
    if (!open_) return;
    note("close");
    open_ = false;
    clock_.reset(0);
}

void FakeSoundDevice::play() {
    requireWorking();
    clock_.play(now());
    note("play");
}

void FakeSoundDevice::stop() {
    requireWorking();
    clock_.stop(now());
    note("stop");
}

void FakeSoundDevice::rewind() {
    requireWorking();
    clock_.rewind();
    note("rewind");
}

bool FakeSoundDevice::playing() const {
    requireOpen();
    return clock_.playing(now());
}

int64_t FakeSoundDevice::positionMs() const {
    requireOpen();
    return clock_.positionMs(now());
}

int64_t FakeSoundDevice::lengthMs() const {
    requireOpen();
    return clock_.lengthMs();
}

}  // namespace forms

/*
 * Derives the playing position from a clock instead of counting it: base_ holds the position at
 * the last start or stop, and the time since startedAt_ is added while playing. Each operation
 * checks that the device is open, changes this state, then calls the backend's hook.
 */
#include "forms/sound.h"

#include <algorithm>

#include "forms/failure.h"

namespace forms {

void ClockedSoundDevice::requireOpen() const {
    if (!open_) throw Failure("No MCI device open");
}

int64_t ClockedSoundDevice::positionAt(int64_t now) const {
    // With base_ 200, a start at 1000 and length_ 600, the time 1500 gives 700, cut to 600.
    return playing_ ? std::min(length_, base_ + std::max<int64_t>(0, now - startedAt_)) : base_;
}

void ClockedSoundDevice::open(const std::string& path) {
    close();
    const int64_t length = load(path);
    length_ = std::max<int64_t>(0, length);
    base_ = 0;
    playing_ = false;
    // Set last, so a load that throws leaves the device closed.
    open_ = true;
}

void ClockedSoundDevice::close() {
    if (!open_) return;
    unload();
    open_ = false;
    playing_ = false;
    length_ = base_ = 0;
}

// Plays from the current position, or from 0 when standing at the end; a sound already playing
// goes on untouched.
void ClockedSoundDevice::play() {
    requireOpen();
    checkWorking();
    const int64_t t = now();
    const bool restart = !playingAt(t);
    if (restart) {
        // A sound that ran out still has playing_ set; its position equals length_ and so becomes
        // 0.
        base_ = positionAt(t);
        if (base_ >= length_) base_ = 0;
        playing_ = true;
        startedAt_ = t;
    }
    played(restart, positionAt(t));
}

void ClockedSoundDevice::stop() {
    requireOpen();
    checkWorking();
    base_ = positionAt(now());
    playing_ = false;
    stopped();
}

void ClockedSoundDevice::rewind() {
    requireOpen();
    checkWorking();
    base_ = 0;
    playing_ = false;
    rewound();
}

bool ClockedSoundDevice::playing() const {
    requireOpen();
    return playingAt(now());
}

int64_t ClockedSoundDevice::positionMs() const {
    requireOpen();
    return positionAt(now());
}

int64_t ClockedSoundDevice::lengthMs() const {
    requireOpen();
    return length_;
}

}  // namespace forms

#pragma once
// Sound devices: one per wave file, behaving as the system's media players. Opening reads and
// checks the file and needs no audio output; a device that is not open fails every operation
// with "No MCI device open".
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace forms {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Reads and checks the WAV file (RIFF/WAVE, PCM 8 or 16 bit, mono or stereo).
    // Fails with a clear text for a missing or broken file; the device is then closed.
    virtual void open(const std::string& path) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Plays from the current position; at the end it starts again from the beginning;
    // while playing it goes on.
    virtual void play() = 0;
    // Stops at the current position (the next play resumes there).
    virtual void stop() = 0;
    // Back to the start; a playing device stops.
    virtual void rewind() = 0;
    virtual bool playing() const = 0;
    virtual int64_t positionMs() const = 0;
    virtual int64_t lengthMs() const = 0;
};

// Makes devices. The backend (SDL2_mixer, or a fake for tests) implements it.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual std::unique_ptr<SoundDevice> createDevice() = 0;
};

// The position of a media player as a function of a clock, shared by the backends so that they
// all follow the same rules. Times are milliseconds of whatever clock the backend reads.
class PlaybackClock {
public:
    void reset(int64_t lengthMs) {
        length_ = std::max<int64_t>(0, lengthMs);
        base_ = 0;
        playing_ = false;
    }
    int64_t lengthMs() const { return length_; }
    int64_t positionMs(int64_t now) const {
        return playing_ ? std::min(length_, base_ + std::max<int64_t>(0, now - startedAt_)) : base_;
    }
    // Playing until the position reaches the end of the sound.
    bool playing(int64_t now) const { return playing_ && positionMs(now) < length_; }
    // Starts from the current position, or from 0 when standing at the end. Returns false when
    // the sound was already playing (it goes on untouched), true when it (re)started.
    bool play(int64_t now) {
        if (playing(now)) return false;
        base_ = positionMs(now);
        if (base_ >= length_) base_ = 0;
        playing_ = true;
        startedAt_ = now;
        return true;
    }
    void stop(int64_t now) {
        base_ = positionMs(now);
        playing_ = false;
    }
    void rewind() {
        base_ = 0;
        playing_ = false;
    }

private:
    int64_t length_ = 0;
    int64_t base_ = 0;        // the position when last started or stopped
    int64_t startedAt_ = 0;   // clock time of the last start
    bool playing_ = false;
};

}  // namespace forms

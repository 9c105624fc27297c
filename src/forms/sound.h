#pragma once
// Sound devices: one per wave file, each behind one of the state window's media players. Opening
// reads and checks the file and needs no audio output; a device that is not open fails every
// operation with "No MCI device open".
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

// What the devices of every backend share: the rule that a device that is not open fails every
// operation with "No MCI device open", and the position as a function of a clock. A backend
// gives the clock, reads the file, and does what its output needs after each operation.
class ClockedSoundDevice : public SoundDevice {
public:
    void open(const std::string& path) final;
    void close() final;
    bool isOpen() const final { return open_; }
    void play() final;
    void stop() final;
    void rewind() final;
    bool playing() const final;
    int64_t positionMs() const final;
    int64_t lengthMs() const final;

protected:
    // The clock of the positions, in milliseconds.
    virtual int64_t now() const = 0;
    // Reads and checks the file and readies the sound; returns its length in milliseconds. A
    // failure leaves the device closed.
    virtual int64_t load(const std::string& path) = 0;
    // The device closes: the sound is let go.
    virtual void unload() {}
    // Fails when an open device cannot play, stop or rewind (a sound card that cannot play).
    virtual void checkWorking() const {}
    // After play: restarted says the sound (re)started from fromMs instead of going on.
    virtual void played(bool /*restarted*/, int64_t /*fromMs*/) {}
    virtual void stopped() {}
    virtual void rewound() {}

private:
    void requireOpen() const;
    int64_t positionAt(int64_t now) const;
    bool playingAt(int64_t now) const { return playing_ && positionAt(now) < length_; }

    bool open_ = false;
    bool playing_ = false;
    int64_t length_ = 0;
    int64_t base_ = 0;       // the position when last started or stopped
    int64_t startedAt_ = 0;  // clock time of the last start
};

}  // namespace forms

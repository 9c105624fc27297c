#pragma once
// Sound devices: one per wave file, behaving as the system's media players. Opening reads and
// checks the file and needs no audio output; a device that is not open fails every operation
// with "No MCI device open".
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

}  // namespace forms

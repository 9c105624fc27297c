#include "platform/audio/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/failure.h"
#include "platform/wav.h"

namespace forms {

namespace {

extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL reaches ALSA through the shared library it loads at run time, and ALSA prints every failure
// of its configuration to the terminal: on a machine without a sound card a screen of "ALSA lib
// ... Unknown PCM default" before SDL reports, in one line, that no output exists. The same
// library, loaded here first, takes a handler that prints nothing; SDL's later load gets this
// instance with the handler in place. Without ALSA there is nothing to quieten.
void quietenAlsa() {
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(quietAlsaError);
}

}  // namespace

struct SdlSoundSystem::Mixer {
    std::function<int64_t()> nowMs;
    bool sdlAudio = false;   // the SDL audio subsystem was started by us
    bool open = false;       // Mix_OpenAudio succeeded
    std::string silentReason;
    int frequency = 0;
    int frameBytes = 0;      // bytes of one frame in the mixer's format
    std::vector<bool> channelUsed;

    int takeChannel() {
        for (size_t i = 0; i < channelUsed.size(); ++i)
            if (!channelUsed[i]) {
                channelUsed[i] = true;
                return int(i);
            }
        channelUsed.push_back(true);
        if (open) Mix_AllocateChannels(int(channelUsed.size()));
        return int(channelUsed.size()) - 1;
    }
    void giveBack(int channel) {
        if (channel >= 0 && size_t(channel) < channelUsed.size()) channelUsed[size_t(channel)] = false;
    }

    ~Mixer() {
        if (open) {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
        }
        if (sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

SdlSoundSystem::SdlSoundSystem(std::function<int64_t()> nowMs) : mixer_(std::make_shared<Mixer>()) {
    Mixer& m = *mixer_;
    m.nowMs = nowMs ? std::move(nowMs) : [] { return int64_t(SDL_GetTicks64()); };
    // Starting audio also starts SDL's event subsystem, which by default turns SIGINT and SIGTERM
    // into SDL quit events. Nobody reads SDL's event queue here (Qt runs the loop), so the signals
    // would be swallowed and the program could not be ended from outside: keep the default
    // handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m.silentReason = SDL_GetError();
        return;
    }
    m.sdlAudio = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        m.silentReason = Mix_GetError();
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&m.frequency, &format, &channels) == 0 || m.frequency <= 0 || channels <= 0) {
        m.silentReason = "the audio output reports no format";
        Mix_CloseAudio();
        return;
    }
    m.frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    m.open = true;
    Mix_AllocateChannels(0);   // channels are allocated as devices are made
}

SdlSoundSystem::~SdlSoundSystem() = default;

std::unique_ptr<SoundDevice> SdlSoundSystem::createDevice() {
    return std::make_unique<SdlSoundDevice>(mixer_);
}

bool SdlSoundSystem::audible() const { return mixer_->open; }

std::string SdlSoundSystem::silentReason() const { return mixer_->silentReason; }

SdlSoundDevice::SdlSoundDevice(std::shared_ptr<SdlSoundSystem::Mixer> mixer)
    : mixer_(std::move(mixer)), channel_(mixer_->takeChannel()) {}

SdlSoundDevice::~SdlSoundDevice() {
    close();
    mixer_->giveBack(channel_);
}

int64_t SdlSoundDevice::now() const { return mixer_->nowMs(); }

int64_t SdlSoundDevice::load(const std::string& path) {
    std::vector<uint8_t> bytes;
    const WavInfo info = readWav(path, &bytes);   // fails for a missing or broken file
    if (mixer_->open) {
        // SDL converts the wave to the mixer's format; it is given only what our reader checked.
        // Should it refuse it, the device stays logically whole and just makes no sound.
        const std::vector<uint8_t> plain = plainWav(info, bytes);
        if (SDL_RWops* rw = SDL_RWFromConstMem(plain.data(), int(plain.size())))
            chunk_ = Mix_LoadWAV_RW(rw, 1);
    }
    return info.durationMs;
}

void SdlSoundDevice::unload() {
    haltOutput();
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

void SdlSoundDevice::haltOutput() {
    if (mixer_->open) Mix_HaltChannel(channel_);
    if (tail_) Mix_FreeChunk(tail_);   // its buffer belongs to chunk_, only the header is freed
    tail_ = nullptr;
}

void SdlSoundDevice::startOutput(int64_t fromMs) {
    haltOutput();
    if (!mixer_->open || !chunk_) return;
    const uint64_t frame = uint64_t(mixer_->frameBytes);
    const uint64_t offset = uint64_t(fromMs) * uint64_t(mixer_->frequency) / 1000 * frame;
    if (offset == 0) {
        Mix_PlayChannel(channel_, chunk_, 0);
    } else if (offset < chunk_->alen) {
        tail_ = Mix_QuickLoad_RAW(chunk_->abuf + offset, Uint32(chunk_->alen - offset));
        if (tail_) {
            tail_->volume = chunk_->volume;
            Mix_PlayChannel(channel_, tail_, 0);
        }
    }
}

void SdlSoundDevice::played(bool restarted, int64_t fromMs) {
    if (restarted) startOutput(fromMs);
}

bool SdlSoundDevice::sounding() const {
    return isOpen() && mixer_->open && Mix_Playing(channel_) != 0;
}

}  // namespace forms

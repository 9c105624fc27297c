#include "forms/audio/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <chrono>
#include <mutex>
#include <type_traits>

#include "forms/failure.h"
#include "forms/wav.h"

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

// The functions of SDL2 and SDL2_mixer that the devices call, looked up in the libraries once they
// are loaded. The declarations of the headers give their types.
struct SdlApi {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_Playing) Playing;
};

namespace {

constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

// Loads SDL2_mixer (which brings SDL2) and looks every function up; on failure says why. The
// libraries stay loaded: SDL's threads may run until the process ends.
bool loadSdl(SdlApi& api, std::string& why) {
    void* lib = dlopen(MixerLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!lib) {
        const char* e = dlerror();
        why = e ? e : std::string("cannot load ") + MixerLibrary;
        return false;
    }
    bool complete = true;
    auto find = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
        if (!fn && complete) {
            complete = false;
            why = std::string(MixerLibrary) + " has no " + name;
        }
    };
    find(api.SetHint, "SDL_SetHint");
    find(api.InitSubSystem, "SDL_InitSubSystem");
    find(api.QuitSubSystem, "SDL_QuitSubSystem");
    find(api.GetError, "SDL_GetError");
    find(api.RWFromConstMem, "SDL_RWFromConstMem");
    find(api.OpenAudio, "Mix_OpenAudio");
    find(api.QuerySpec, "Mix_QuerySpec");
    find(api.CloseAudio, "Mix_CloseAudio");
    find(api.AllocateChannels, "Mix_AllocateChannels");
    find(api.HaltChannel, "Mix_HaltChannel");
    find(api.LoadWAV_RW, "Mix_LoadWAV_RW");
    find(api.QuickLoad_RAW, "Mix_QuickLoad_RAW");
    find(api.FreeChunk, "Mix_FreeChunk");
    find(api.PlayChannelTimed, "Mix_PlayChannelTimed");
    find(api.Playing, "Mix_Playing");
    return complete;
}

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

struct SdlSoundSystem::Mixer {
    std::function<int64_t()> nowMs;
    std::once_flag opening;
    // Set once, while opening; read only after ready().
    SdlApi sdl{};
    bool sdlAudio = false;   // the SDL audio subsystem was started by us
    bool open = false;       // Mix_OpenAudio succeeded
    std::string silentReason;
    int frequency = 0;
    int frameBytes = 0;      // bytes of one frame in the mixer's format
    // Channels are numbered as devices are made; the mixer allocates them when one first plays.
    std::vector<bool> channelUsed;
    int allocated = 0;

    // Opens the output if nobody has yet, or waits while another thread does.
    void ready() {
        std::call_once(opening, [this] { openOutput(); });
    }

    void openOutput() {
        if (!loadSdl(sdl, silentReason)) return;
        // Starting audio also starts SDL's event subsystem, which by default turns SIGINT and
        // SIGTERM into SDL quit events. Nobody reads SDL's event queue here (Qt runs the loop), so
        // the signals would be swallowed and the program could not be ended from outside: keep
        // the default handlers.
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        quietenAlsa();
        if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            silentReason = sdl.GetError();
            return;
        }
        sdlAudio = true;
        if (sdl.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            silentReason = sdl.GetError();
            return;
        }
        Uint16 format = 0;
        int channels = 0;
        if (sdl.QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
            silentReason = "the audio output reports no format";
            sdl.CloseAudio();
            return;
        }
        frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
        open = true;
        sdl.AllocateChannels(0);   // channels are allocated as devices play
    }

    int takeChannel() {
        for (size_t i = 0; i < channelUsed.size(); ++i)
            if (!channelUsed[i]) {
                channelUsed[i] = true;
                return int(i);
            }
        channelUsed.push_back(true);
        return int(channelUsed.size()) - 1;
    }
    void giveBack(int channel) {
        if (channel >= 0 && size_t(channel) < channelUsed.size()) channelUsed[size_t(channel)] = false;
    }
    // Whether the mixer has the channel (after ready()).
    bool has(int channel) const { return open && channel >= 0 && channel < allocated; }
    void allocate(int channel) {
        if (!open || channel < allocated) return;
        allocated = int(channelUsed.size());
        sdl.AllocateChannels(allocated);
    }

    ~Mixer() {
        if (open) {
            sdl.HaltChannel(-1);
            sdl.CloseAudio();
        }
        if (sdlAudio) sdl.QuitSubSystem(SDL_INIT_AUDIO);
    }
};

SdlSoundSystem::SdlSoundSystem(std::function<int64_t()> nowMs) : mixer_(std::make_shared<Mixer>()) {
    mixer_->nowMs = nowMs ? std::move(nowMs) : [] { return steadyMs(); };
}

SdlSoundSystem::~SdlSoundSystem() {
    if (opener_.joinable()) opener_.join();
}

void SdlSoundSystem::openInBackground(std::function<void(const std::string& reason)> silent) {
    if (opener_.joinable()) return;
    // The worker holds the mixer by reference only: the sound system outlives it (its destructor
    // joins), so the mixer is never destroyed on the worker.
    opener_ = std::thread([m = mixer_.get(), silent = std::move(silent)] {
        m->ready();
        if (!m->open && silent) silent(m->silentReason);
    });
}

std::unique_ptr<SoundDevice> SdlSoundSystem::createDevice() {
    return std::make_unique<SdlSoundDevice>(mixer_);
}

bool SdlSoundSystem::audible() const {
    mixer_->ready();
    return mixer_->open;
}

std::string SdlSoundSystem::silentReason() const {
    mixer_->ready();
    return mixer_->silentReason;
}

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
    mixer_->ready();
    if (mixer_->open) {
        // SDL converts the wave to the mixer's format; it is given only what our reader checked.
        // Should it refuse it, the device stays logically whole and just makes no sound.
        const std::vector<uint8_t> plain = plainWav(info, bytes);
        if (SDL_RWops* rw = mixer_->sdl.RWFromConstMem(plain.data(), int(plain.size())))
            chunk_ = mixer_->sdl.LoadWAV_RW(rw, 1);
    }
    return info.durationMs;
}

void SdlSoundDevice::unload() {
    haltOutput();
    if (chunk_) mixer_->sdl.FreeChunk(chunk_);
    chunk_ = nullptr;
}

void SdlSoundDevice::haltOutput() {
    // Only a device that loaded a sound can have output (and loading opened the mixer).
    if (!chunk_) return;
    if (mixer_->has(channel_)) mixer_->sdl.HaltChannel(channel_);
    if (tail_) mixer_->sdl.FreeChunk(tail_);   // its buffer belongs to chunk_, only the header is freed
    tail_ = nullptr;
}

void SdlSoundDevice::startOutput(int64_t fromMs) {
    haltOutput();
    if (!chunk_) return;
    SdlSoundSystem::Mixer& m = *mixer_;
    m.allocate(channel_);
    const uint64_t frame = uint64_t(m.frameBytes);
    const uint64_t offset = uint64_t(fromMs) * uint64_t(m.frequency) / 1000 * frame;
    if (offset == 0) {
        m.sdl.PlayChannelTimed(channel_, chunk_, 0, -1);
    } else if (offset < chunk_->alen) {
        tail_ = m.sdl.QuickLoad_RAW(chunk_->abuf + offset, Uint32(chunk_->alen - offset));
        if (tail_) {
            tail_->volume = chunk_->volume;
            m.sdl.PlayChannelTimed(channel_, tail_, 0, -1);
        }
    }
}

void SdlSoundDevice::played(bool restarted, int64_t fromMs) {
    if (restarted) startOutput(fromMs);
}

bool SdlSoundDevice::sounding() const {
    return isOpen() && chunk_ && mixer_->has(channel_) && mixer_->sdl.Playing(channel_) != 0;
}

}  // namespace forms

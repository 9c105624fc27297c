#pragma once
// Reading and checking WAV files: RIFF/WAVE with uncompressed PCM, 8 or 16 bit, mono or stereo,
// 8000 to 96000 frames per second, at most five minutes long (a sound library resamples what it
// is given, so an absurd rate or length would cost gigabytes). Chunks other than "fmt " and
// "data" are skipped. A file that is missing or
// broken is a failure whose text names the file; nothing here crashes on bad bytes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace forms {

struct WavInfo {
    int channels = 0;         // 1 or 2
    int sampleRate = 0;       // frames per second
    int bitsPerSample = 0;    // 8 or 16
    int64_t dataBytes = 0;    // whole frames only
    int64_t durationMs = 0;   // length of the sound, rounded down
    int64_t dataOffset = 0;   // where the samples start in the file
};

// Checks the bytes of a WAV file; `name` is the file named in a failure text.
// Fails with "Zvuk „<name>“ nelze přehrát: <reason>.".
WavInfo parseWav(std::span<const uint8_t> bytes, const std::string& name);

// The checked sound (`info` as parseWav gave it for these bytes) as a plain RIFF/WAVE file of one
// format chunk and the whole frames of the data: what a sound library is given, so that it plays
// exactly what was checked.
std::vector<uint8_t> plainWav(const WavInfo& info, std::span<const uint8_t> bytes);

// Reads the file (through forms::files, so the path is resolved as every other data path) and
// checks it. The bytes read are handed back through `bytes` when it is given.
WavInfo readWav(const std::string& path, std::vector<uint8_t>* bytes = nullptr);

// The file name without its directory ("Data/Snd/Telefon.wav" -> "Telefon.wav").
std::string soundFileName(const std::string& path);

}  // namespace forms

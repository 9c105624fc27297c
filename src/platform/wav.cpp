/*
 * Turns the bytes of a RIFF/WAVE file into the format, data position and length of a sound, or
 * throws a Failure naming the sound and the reason. readWav loads the file and passes it to
 * parseWav, which walks the chunks once, keeps the first format and first data chunk, and computes
 * the length after the walk, so the two may come in either order. The byte readers and the tag
 * test check no bounds; parseWav compares sizes before calling them.
 */
#include "platform/wav.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <algorithm>

namespace forms {

namespace {

uint32_t le32(std::span<const uint8_t> b, size_t at) {
    // Each byte is widened before its shift; a top byte of 0x80 or more would otherwise overflow a
    // signed int.
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

uint16_t le16(std::span<const uint8_t> b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

bool tagIs(std::span<const uint8_t> b, size_t at, const char* tag) {
    for (size_t i = 0; i < 4; ++i)
        if (b[at + i] != uint8_t(tag[i])) return false;
    return true;
}

[[noreturn]] void fail(const std::string& name, const std::string& reason) {
    throw Failure("Sound \"" + name + "\" cannot be played: " + reason);
}

constexpr uint16_t formatPcm = 1;
constexpr uint16_t formatExtensible = 0xFFFE;

}  // namespace

WavInfo parseWav(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE"))
        fail(name, "not a wave file");

    // The RIFF size may be larger than the file (a cut file) or smaller (trailing bytes); the
    // chunks are walked within what both allow.
    const size_t riffEnd = std::min<uint64_t>(bytes.size(), uint64_t(le32(bytes, 4)) + 8);

    bool haveFormat = false, haveData = false;
    WavInfo info;
    uint64_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= riffEnd) {
        // Held in 64 bits so that adding a size near 4 GB to the body offset cannot wrap round and
        // pass the end check.
        const uint64_t size = le32(bytes, at + 4);
        const size_t body = at + 8;
        const bool isFormat = tagIs(bytes, at, "fmt ");
        const bool isData = tagIs(bytes, at, "data");
        // A cut format or data chunk is fatal even when an earlier one of its kind was complete.
        if (body + size > riffEnd) {
            if (isData) fail(name, "the sound data is cut short");
            if (isFormat) fail(name, "the format chunk is cut short");
            break;   // a cut trailing chunk of no interest
        }
        if (isFormat && !haveFormat) {
            if (size < 16) fail(name, "the format chunk is too short");
            uint16_t tag = le16(bytes, body);
            // Below 26 bytes the sub-format cannot be read; the tag then stays 0xFFFE and is
            // refused as format 65534.
            if (tag == formatExtensible && size >= 26)
                tag = le16(bytes, body + 24);   // the sub-format GUID starts with the format tag
            if (tag != formatPcm)
                fail(name, "the samples are not plain PCM (format " + std::to_string(tag) + ")");
            info.channels = le16(bytes, body + 2);
            const uint32_t rate = le32(bytes, body + 4);
            info.bitsPerSample = le16(bytes, body + 14);
            if (info.channels != 1 && info.channels != 2)
                fail(name, std::to_string(info.channels) + " channels are not supported");
            if (info.bitsPerSample != 8 && info.bitsPerSample != 16)
                fail(name, std::to_string(info.bitsPerSample) + "-bit samples are not supported");
            // A zero rate would divide by zero in the duration below.
            if (rate == 0 || rate > 384000)
                fail(name, "the sample rate " + std::to_string(rate) + " is not supported");
            info.sampleRate = int(rate);
            haveFormat = true;
        } else if (isData && !haveData) {
            info.dataOffset = int64_t(body);
            dataSize = size;
            haveData = true;
        }
        // A 5-byte chunk with its body at 44 puts the next header at 50.
        at = body + size + (size & 1);   // chunks are padded to an even size
    }
    if (!haveFormat) fail(name, "the format chunk is missing");
    if (!haveData) fail(name, "the sound data is missing");

    // The checks above leave 1, 2 or 4 bytes a frame, never 0. An incomplete last frame is
    // dropped: 10 bytes of 16-bit stereo give 2 frames and 8 data bytes.
    const int64_t frameBytes = int64_t(info.channels) * (info.bitsPerSample / 8);
    const int64_t frames = int64_t(dataSize) / frameBytes;
    info.dataBytes = frames * frameBytes;
    info.durationMs = frames * 1000 / info.sampleRate;
    return info;
}

WavInfo readWav(const std::string& path, std::vector<uint8_t>* bytes) {
    std::vector<uint8_t> read = files::readBytes(path, files::kSoundFile);
    WavInfo info = parseWav(read, soundFileName(path));
    // Handed over only once parsing has succeeded, so a failure leaves the caller's vector as it
    // was.
    if (bytes) *bytes = std::move(read);
    return info;
}

std::string soundFileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace forms

/*
 * Turns a sound file into a checked description and, on request, into a minimal copy of itself.
 * readWav loads the bytes and hands them to parseWav, which walks the chunks and fills a WavInfo
 * or throws a Failure naming the file. plainWav then relies on that WavInfo, above all its offset
 * and byte count, so it must be given the same bytes. No state is kept between calls.
 */
#include "forms/wav.h"

#include "forms/czech.h"
#include "forms/failure.h"
#include "forms/files.h"

#include <algorithm>

namespace forms {

namespace {

// Low byte first: 10 27 00 00 gives 10000. The caller makes sure that four bytes exist at `at`;
// the casts keep the shift by 24 out of signed arithmetic.
uint32_t le32(std::span<const uint8_t> b, size_t at) {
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

// Never returns, so the checks in parseWav need no return after it.
[[noreturn]] void fail(const std::string& name, const std::string& reason) {
    throw Failure(czech::cannotPlaySound(name, reason));
}

constexpr uint16_t formatPcm = 1;
constexpr uint16_t formatExtensible = 0xFFFE;
constexpr uint32_t kMinRate = 8000, kMaxRate = 96000;
constexpr int kMaxDurationMinutes = 5;
constexpr int64_t kMaxDurationMs = int64_t(kMaxDurationMinutes) * 60 * 1000;

void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void putTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));   // (an insert of 4 bytes draws a false g++ 12 warning)
}

}  // namespace

WavInfo parseWav(std::span<const uint8_t> bytes, const std::string& name) {
    // Twelve bytes cover both tags and the size between them, so the reads below stay inside the
    // file.
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE"))
        fail(name, czech::sound::notWave());

    // The RIFF size may be larger than the file (a cut file) or smaller (trailing bytes); the
    // chunks are walked within what both allow.
    const size_t riffEnd = std::min<uint64_t>(bytes.size(), uint64_t(le32(bytes, 4)) + 8);

    bool haveFormat = false, haveData = false;
    WavInfo info;
    uint64_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= riffEnd) {
        // Held in 64 bits so that adding a huge size to `body` cannot wrap past the check against
        // riffEnd.
        const uint64_t size = le32(bytes, at + 4);
        const size_t body = at + 8;
        const bool isFormat = tagIs(bytes, at, "fmt ");
        const bool isData = tagIs(bytes, at, "data");
        if (body + size > riffEnd) {
            if (isData) fail(name, czech::sound::dataCutShort());
            if (isFormat) fail(name, czech::sound::formatCutShort());
            break;   // a cut trailing chunk of no interest
        }
        // Only the first format chunk counts; a later one is skipped like an unknown chunk.
        // Sixteen bytes cover each field read here except the sub-format.
        if (isFormat && !haveFormat) {
            if (size < 16) fail(name, czech::sound::formatTooShort());
            uint16_t tag = le16(bytes, body);
            // An extensible chunk too short for the sub-format keeps its own tag and is refused as
            // not PCM.
            if (tag == formatExtensible && size >= 26)
                tag = le16(bytes, body + 24);   // the sub-format GUID starts with the format tag
            if (tag != formatPcm)
                fail(name, czech::sound::notPcm(tag));
            info.channels = le16(bytes, body + 2);
            const uint32_t rate = le32(bytes, body + 4);
            info.bitsPerSample = le16(bytes, body + 14);
            if (info.channels != 1 && info.channels != 2)
                fail(name, czech::sound::unsupportedChannels(info.channels));
            if (info.bitsPerSample != 8 && info.bitsPerSample != 16)
                fail(name, czech::sound::unsupportedSampleBits(info.bitsPerSample));
            if (rate < kMinRate || rate > kMaxRate)
                fail(name, czech::sound::unsupportedRate(rate));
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
    if (!haveFormat) fail(name, czech::sound::formatMissing());
    if (!haveData) fail(name, czech::sound::dataMissing());

    // The checks above rule out a zero divisor here. In 16-bit stereo a frame is 4 bytes, so 10
    // data bytes give 2 frames and dataBytes 8; the odd 2 bytes are dropped.
    const int64_t frameBytes = int64_t(info.channels) * (info.bitsPerSample / 8);
    const int64_t frames = int64_t(dataSize) / frameBytes;
    info.dataBytes = frames * frameBytes;
    info.durationMs = frames * 1000 / info.sampleRate;
    if (info.durationMs > kMaxDurationMs) fail(name, czech::sound::longerThan(kMaxDurationMinutes));
    return info;
}

std::vector<uint8_t> plainWav(const WavInfo& info, std::span<const uint8_t> bytes) {
    const uint32_t frameBytes = uint32_t(info.channels * info.bitsPerSample / 8);
    const auto data = bytes.subspan(size_t(info.dataOffset), size_t(info.dataBytes));
    std::vector<uint8_t> out;
    out.reserve(44 + data.size() + 1);
    putTag(out, "RIFF");
    const size_t pad = data.size() & 1;   // chunks are padded to an even size
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the data and its pad. With 5 data bytes that is 42, in a file of 50.
    put32(out, uint32_t(36 + data.size() + pad));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, formatPcm);
    put16(out, uint32_t(info.channels));
    put32(out, uint32_t(info.sampleRate));
    put32(out, uint32_t(info.sampleRate) * frameBytes);
    put16(out, frameBytes);
    put16(out, uint32_t(info.bitsPerSample));
    putTag(out, "data");
    // The pad byte is left out of the chunk's own size.
    put32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (pad) out.push_back(0);
    return out;
}

WavInfo readWav(const std::string& path, std::vector<uint8_t>* bytes) {
    std::vector<uint8_t> read = files::readBytes(path, files::kSoundFile);
    WavInfo info = parseWav(read, soundFileName(path));
    // Reached only when the check passed, so a failure leaves the caller's vector as it was.
    // WavInfo holds an offset, not a pointer, and stays valid after the move.
    if (bytes) *bytes = std::move(read);
    return info;
}

std::string soundFileName(const std::string& path) {
    // Either kind of slash ends the directory part.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace forms

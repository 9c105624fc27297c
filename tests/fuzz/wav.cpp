// The WAV reader: any bytes give a sound a player could have made (and that a sound library can
// take without blowing it up) or a failure naming the file; the plain file handed to the sound
// library reads back as the same sound.
#include <algorithm>
#include <span>
#include <string>

#include "check.h"
#include "forms/failure.h"
#include "forms/wav.h"

namespace {

forms::WavInfo parse(std::span<const uint8_t> bytes, bool& ok) {
    try {
        ok = true;
        return forms::parseWav(bytes, "fuzz.wav");
    } catch (const forms::Failure& f) {
        const std::string prefix = "Zvuk „fuzz.wav“ nelze přehrát: ";
        FUZZ_CHECK(fuzz::startsWith(f.what(), prefix) && std::string(f.what()).size() > prefix.size());
        ok = false;
        return {};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    bool ok = false;
    const forms::WavInfo info = parse(bytes, ok);
    if (!ok) return 0;
    FUZZ_CHECK(info.channels == 1 || info.channels == 2);
    FUZZ_CHECK(info.bitsPerSample == 8 || info.bitsPerSample == 16);
    FUZZ_CHECK(info.sampleRate >= 8000 && info.sampleRate <= 96000);
    const int64_t frameBytes = info.channels * info.bitsPerSample / 8;
    FUZZ_CHECK(info.dataBytes >= 0 && info.dataBytes % frameBytes == 0);
    FUZZ_CHECK(info.dataOffset >= 12 && uint64_t(info.dataOffset + info.dataBytes) <= size);
    FUZZ_CHECK(info.durationMs == info.dataBytes / frameBytes * 1000 / info.sampleRate);
    FUZZ_CHECK(info.durationMs <= 5 * 60 * 1000);

    const std::vector<uint8_t> plain = forms::plainWav(info, bytes);
    const forms::WavInfo again = parse(plain, ok);
    FUZZ_CHECK(ok);
    FUZZ_CHECK(again.channels == info.channels && again.sampleRate == info.sampleRate &&
               again.bitsPerSample == info.bitsPerSample && again.dataBytes == info.dataBytes &&
               again.durationMs == info.durationMs && again.dataOffset == 44);
    FUZZ_CHECK(std::equal(plain.begin() + 44, plain.begin() + 44 + again.dataBytes, data + info.dataOffset));
    return 0;
}

// The WAV reader and the fake sound devices: file checks, and the media-player rules of
// play/stop/rewind under a virtual clock.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/failure.h"
#include "forms/headless/fake_sound.h"
#include "forms/wav.h"
#include "support/media_files.h"
#include "support/sound_files.h"

namespace {

using forms::Failure;
using testing::ElementsAre;
using testing::HasSubstr;

using testing_support::Bytes;
using testing_support::chunk;
using testing_support::fmtBody;
using testing_support::put16;
using testing_support::put32;
using testing_support::riff;
using testing_support::wav;

// A directory of its own under the temporary directory, removed afterwards.
class SoundFiles : public testing::Test {
protected:
    // The directory name joins the process id and the test's name, so tests running side by side
    // in several processes do not write into each other's files.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("lorenov_sound_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes the bytes as a file in the test's directory and returns its full path. The stream is
    // a temporary that ends with its statement, so the file is flushed and closed before the
    // caller can open it. Writing to a name again replaces the old content, which the table tests
    // below rely on.
    std::string write(const std::string& name, const Bytes& bytes) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path;
    }

    // Set in SetUp and removed with all its content in TearDown, so paths returned by write() are
    // valid just for the length of one test.
    std::filesystem::path dir_;
};

// Each case goes through two checks: readWav must report the right format and length, and plainWav
// must then turn the same bytes into a minimal file.
TEST_F(SoundFiles, ReadsGoodFiles) {
    // An extensible format block: the tag 0xFFFE says that the real format stands in the first two
    // bytes of the sub-format. The cbSize of 22 counts what follows it: 2 bytes of valid bits, 4
    // of channel mask and 16 of sub-format. The last 14 bytes are zeros here, so the case also
    // shows that the reader looks no further than the leading PCM code.
    Bytes extensible = fmtBody(0xFFFE, 2, 48000, 16);
    put16(extensible, 22);   // cbSize
    put16(extensible, 16);   // valid bits
    put32(extensible, 3);    // channel mask
    put16(extensible, 1);    // sub-format: PCM, then the rest of the GUID
    extensible.insert(extensible.end(), 14, 0);
    struct Case {
        const char* what;
        Bytes bytes;
        int channels, rate, bits;
        int64_t dataBytes, durationMs;
    };
    // The durations come from bytes per second. 15999 bytes at 8000 per second are 1999.875 ms,
    // reported as 1999. For the partial frame, 4 * 80 + 3 = 323 bytes hold 80 whole frames of 4
    // bytes, so 320 bytes count, which is 10 ms at 8000 Hz. The 192 bytes of the extensible case
    // are 48 frames at 48000 Hz, 1 ms.
    const Case cases[] = {
        {"8-bit mono", wav(1, 8000, 8, 8000), 1, 8000, 8, 8000, 1000},
        {"16-bit stereo", wav(2, 44100, 16, 44100 * 4 / 2), 2, 44100, 16, 88200, 500},
        {"16-bit mono, odd rate", wav(1, 11025, 16, 2 * 11025 * 3), 1, 11025, 16, 66150, 3000},
        {"duration rounds down", wav(1, 8000, 8, 15999), 1, 8000, 8, 15999, 1999},
        {"a partial frame at the end is dropped", wav(2, 8000, 16, 4 * 80 + 3), 2, 8000, 16, 320, 10},
        {"the lowest rate", wav(1, 8000, 8, 8), 1, 8000, 8, 8, 1},
        {"the highest rate", wav(2, 96000, 16, 4 * 96000), 2, 96000, 16, 4 * 96000, 1000},
        {"five minutes", wav(1, 8000, 8, 8000 * 300), 1, 8000, 8, 8000 * 300, 300000},
        {"empty sound", wav(1, 22050, 16, 0), 1, 22050, 16, 0, 0},
        {"unknown chunks skipped, odd size padded",
         riff({chunk("LIST", Bytes(5, 'x')), chunk("fmt ", fmtBody(1, 1, 8000, 8)), chunk("fact", Bytes(4, 0)),
               chunk("data", Bytes(2000, 0x80))}),
         1, 8000, 8, 2000, 250},
        {"data before format", riff({chunk("data", Bytes(8000, 0)), chunk("fmt ", fmtBody(1, 1, 8000, 8))}),
         1, 8000, 8, 8000, 1000},
        {"extensible PCM", riff({chunk("fmt ", extensible), chunk("data", Bytes(192, 0))}), 2, 48000, 16, 192, 1},
        {"bytes after the RIFF end ignored",
         [] { Bytes b = wav(1, 8000, 8, 4000); b.insert(b.end(), {'j', 'u', 'n', 'k', 9, 9, 9, 9}); return b; }(),
         1, 8000, 8, 4000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const forms::WavInfo info = forms::readWav(write("good.wav", c.bytes));
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.bitsPerSample, c.bits);
        EXPECT_EQ(info.dataBytes, c.dataBytes);
        EXPECT_EQ(info.durationMs, c.durationMs);
        // What the sound library is given: the same sound in a plain file of two chunks.
        const Bytes plain = forms::plainWav(info, c.bytes);
        // The expected file has format tag 1 even for the extensible case, and its data are
        // exactly dataBytes bytes from dataOffset, counted from the start of the source file.
        // Other chunks, bytes after the RIFF end and a partial last frame are therefore gone, and
        // the format comes first even where the source had the data first.
        EXPECT_EQ(plain, riff({chunk("fmt ", fmtBody(1, uint16_t(c.channels), uint32_t(c.rate), uint16_t(c.bits))),
                               chunk("data", Bytes(c.bytes.begin() + info.dataOffset,
                                                   c.bytes.begin() + info.dataOffset + info.dataBytes))}));
    }
}

// A rejected file must fail with the exact sentence that names it and gives the reason, so a
// change of wording or of the order of the checks shows up here.
TEST_F(SoundFiles, RejectsBrokenFilesWithTheirName) {
    const Bytes good = wav(1, 8000, 8, 100);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    // Several cases break more than one rule, and the expected reason fixes which check comes
    // first. The float, ADPCM, channel and 24-bit cases also have a rate of 1000 Hz, below the
    // accepted 8000, yet the format, the channels and the sample size are reported before the
    // rate. The length limit is exact: 8000 * 300 bytes pass in the test above, while 8 bytes
    // more, one millisecond, are refused.
    const Case cases[] = {
        {"empty file", {}, "není to soubor WAV"},
        {"text file", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "není to soubor WAV"},
        {"RIFF of another kind", [&] { Bytes b = good; b[8] = 'A'; b[9] = 'V'; b[10] = 'I'; b[11] = ' '; return b; }(),
         "není to soubor WAV"},
        {"header only", Bytes(good.begin(), good.begin() + 12), "chybí popis formátu"},
        {"no format chunk", riff({chunk("data", Bytes(10, 0))}), "chybí popis formátu"},
        {"no data chunk", riff({chunk("fmt ", fmtBody(1, 1, 8000, 8))}), "chybí zvuková data"},
        {"format chunk too short", riff({chunk("fmt ", Bytes(14, 1)), chunk("data", Bytes(10, 0))}),
         "popis formátu je příliš krátký"},
        {"float samples", riff({chunk("fmt ", fmtBody(3, 1, 1000, 32)), chunk("data", Bytes(8, 0))}),
         "vzorky nejsou v prostém PCM (formát č. 3)"},
        {"ADPCM", riff({chunk("fmt ", fmtBody(2, 1, 1000, 4)), chunk("data", Bytes(8, 0))}),
         "vzorky nejsou v prostém PCM (formát č. 2)"},
        {"three channels", wav(3, 1000, 16, 60), "počet kanálů 3 není podporován"},
        {"no channels", wav(0, 1000, 16, 60), "počet kanálů 0 není podporován"},
        {"24-bit samples", wav(1, 1000, 24, 60), "vzorky o 24 bitech nejsou podporovány"},
        {"zero sample rate", wav(1, 0, 16, 60), "vzorkovací kmitočet 0 Hz není podporován"},
        // A sound library would resample these into gigabytes.
        {"1 Hz", wav(1, 1, 8, 60), "vzorkovací kmitočet 1 Hz není podporován"},
        {"just below the lowest rate", wav(2, 7999, 16, 60), "vzorkovací kmitočet 7999 Hz není podporován"},
        {"just above the highest rate", wav(1, 96001, 16, 60), "vzorkovací kmitočet 96001 Hz není podporován"},
        {"longer than five minutes", wav(1, 8000, 8, 8000 * 300 + 8), "je delší než 5 minut"},
        {"data cut short", Bytes(good.begin(), good.end() - 1), "zvuková data jsou zkrácená"},
        {"format cut short", Bytes(good.begin(), good.begin() + 30), "popis formátu je zkrácený"},
        {"RIFF size ends inside the data", riff({chunk("fmt ", fmtBody(1, 1, 8000, 8)), chunk("data", Bytes(100, 0))}, 50),
         "zvuková data jsou zkrácená"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Every case is written under the same name, so the message can be compared whole. It
            // must hold the bare file name, without the directory.
            forms::readWav(write("Broken.wav", c.bytes));
            ADD_FAILURE() << "accepted";
        } catch (const Failure& f) {
            EXPECT_EQ(f.what(), std::string("Zvuk „Broken.wav“ nelze přehrát: ") + c.reason + ".");
        }
    }
}

// The file is never written. Just its name is looked for in the message, so the rest of the
// wording is left free.
TEST_F(SoundFiles, MissingFileFailsNamingIt) {
    const std::string path = (dir_ / "Nowhere.wav").string();
    try {
        forms::readWav(path);
        ADD_FAILURE() << "accepted";
    } catch (const Failure& f) {
        EXPECT_THAT(f.what(), HasSubstr("Nowhere.wav"));
    }
}

// The committed sounds of the game: 16-bit PCM, small, short, audible from their first moment
// and never clipped; the crank's sound, which loops while the crank turns, meets itself at the
// seam without a click.
TEST(GameSounds, ShortSmallAudibleAndUnclipped) {
    const std::string dir = std::string(LORENOV_SOURCE_DIR) + "/data/Data/Snd/";
    for (const char* file : testing_support::GameSoundFiles) {
        SCOPED_TRACE(file);
        Bytes bytes;
        // The second argument receives the bytes of the file, so the samples can be examined at
        // dataOffset without reading it again.
        const forms::WavInfo info = forms::readWav(dir + file, &bytes);
        EXPECT_EQ(info.bitsPerSample, 16);
        EXPECT_LE(bytes.size(), 160u * 1024);
        EXPECT_LE(info.durationMs, 3000);
        std::vector<int> pcm;
        // Samples are little-endian: the low byte comes first and the high byte is shifted up by
        // 8. The cast to int16_t restores the sign, so the bytes 00 80 give 0x8000, that is
        // -32768. For a stereo file the values of both channels lie in pcm in turn.
        for (int64_t k = 0; k + 1 < info.dataBytes; k += 2)
            pcm.push_back(int16_t(uint16_t(bytes[size_t(info.dataOffset + k)]) |
                                  uint16_t(bytes[size_t(info.dataOffset + k + 1)]) << 8));
        // The checks below use front() and back(), which need at least one sample, so an empty
        // sound ends the test here.
        ASSERT_FALSE(pcm.empty());
        int peak = 0, clipped = 0;
        for (int v : pcm) {
            peak = std::max(peak, std::abs(v));
            // Both ends of the range count as clipped. The samples are held as int, so the
            // absolute value of -32768 is 32768 and does not overflow.
            clipped += std::abs(v) >= 32767;
        }
        // Half of the full scale of 32768 is about -6 dB.
        EXPECT_GE(peak, 16384) << "quieter than -6 dB";
        EXPECT_EQ(clipped, 0);
        // Something sounds within the first 30 ms: a click on the desk is heard when it is made.
        const size_t early = size_t(info.sampleRate * info.channels * 30 / 1000);
        // The early part is counted in single values, hence the factor of channels in its size: 30
        // ms of mono at 22050 Hz are 661 values. The second condition of the loop covers a sound
        // shorter than that.
        int earlyPeak = 0;
        for (size_t k = 0; k < early && k < pcm.size(); ++k) earlyPeak = std::max(earlyPeak, std::abs(pcm[k]));
        // A twentieth of the peak is enough: with a peak of 16384 some early value must reach 819.
        // Leading silence or a very slow fade-in fails.
        EXPECT_GE(earlyPeak, peak / 20);
        // The name is a plain character pointer, so it is made a string to compare the text and
        // not the addresses.
        if (std::string(file) == "Induktor3.wav") {
            int largestStep = 0;
            for (size_t k = 1; k < pcm.size(); ++k) largestStep = std::max(largestStep, std::abs(pcm[k] - pcm[k - 1]));
            // When the sound loops, the last value is followed by the first. That jump may be no
            // larger than the largest one between neighbours inside the sound.
            EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep);
        }
    }
}


// A fake sound system on a clock the test moves, with two wave files of known length.
class FakeSound : public SoundFiles {
protected:
    // The base SetUp must run first, because write() needs the directory it creates. The lengths
    // follow from bytes per millisecond: 8 for 8-bit mono at 8000 Hz, and 32 for 16-bit stereo,
    // which has 8 frames of 4 bytes.
    void SetUp() override {
        SoundFiles::SetUp();
        ring = write("Telefon.wav", wav(1, 8000, 8, 8 * 2500));   // 2500 ms
        clack = write("Zaver1.wav", wav(2, 8000, 16, 32 * 400));   // 400 ms
    }
    // The virtual time in milliseconds. The sound system reads it through the lambda below at each
    // call, so assigning to it moves the clock for all devices at once and no test has to wait.
    int64_t now = 0;
    forms::FakeSoundSystem sound{[this] { return now; }};
    std::string ring, clack;
};

// One device goes through the states in order, and each position depends on the steps before it.
// The first play starts at 100, so at 700 the position is 600; the second resumes from 600 at
// 5000, so at 5400 it is 1000.
TEST_F(FakeSound, PlayStopRewindFollowTheClock) {
    auto dev = sound.createDevice();
    EXPECT_FALSE(dev->isOpen());
    dev->open(ring);
    EXPECT_TRUE(dev->isOpen());
    EXPECT_EQ(dev->lengthMs(), 2500);
    EXPECT_EQ(dev->positionMs(), 0);
    EXPECT_FALSE(dev->playing());

    now = 100;   // time before play does not count
    dev->play();
    now = 700;
    EXPECT_TRUE(dev->playing());
    EXPECT_EQ(dev->positionMs(), 600);

    dev->stop();   // keeps the position
    now = 5000;
    EXPECT_FALSE(dev->playing());
    EXPECT_EQ(dev->positionMs(), 600);

    dev->play();   // resumes there
    now = 5400;
    EXPECT_EQ(dev->positionMs(), 1000);
    dev->play();   // playing: goes on, no restart
    now = 5500;
    EXPECT_EQ(dev->positionMs(), 1100);

    dev->rewind();   // back to 0 and stopped
    EXPECT_FALSE(dev->playing());
    EXPECT_EQ(dev->positionMs(), 0);
    now = 6000;
    EXPECT_EQ(dev->positionMs(), 0);

    // Asking for the length, the position or the state leaves no entry. The play called while
    // already playing does leave one, although it changed nothing in the sound.
    EXPECT_THAT(sound.log(), ElementsAre("open Telefon.wav", "play Telefon.wav", "stop Telefon.wav",
                                         "play Telefon.wav", "play Telefon.wav", "rewind Telefon.wav"));
}

// A game played headless for hours asks for millions of sounds: the log keeps the latest ones
// and counts those it let go, so that it stays small, while whatever a test reads after its own
// few steps is whole.
TEST_F(FakeSound, TheLogKeepsTheLatestOperationsAndCountsTheOthers) {
    auto dev = sound.createDevice();
    dev->open(clack);
    // With the limit L, there are one open, 3 * L plays and one stop, 3 * L + 2 entries in all.
    // The latest L stay, so 2 * L + 2 are dropped, among them the open; that is why the oldest
    // entry left is a play.
    for (int i = 0; i < 3 * int(forms::FakeSoundSystem::DefaultLogLimit); ++i) dev->play();
    dev->stop();
    const std::vector<std::string> log = sound.log();
    ASSERT_EQ(log.size(), forms::FakeSoundSystem::DefaultLogLimit);
    EXPECT_EQ(sound.dropped(), 1 + 2 * forms::FakeSoundSystem::DefaultLogLimit + 1);
    EXPECT_EQ(log.back(), "stop Zaver1.wav");
    EXPECT_EQ(log.front(), "play Zaver1.wav");

    // Clearing the log also sets the count of dropped entries back to 0, so the counts below start
    // afresh.
    sound.clearLog();
    EXPECT_EQ(sound.dropped(), 0u);
    sound.setLogLimit(3);
    dev->play();
    dev->rewind();
    EXPECT_THAT(sound.log(), ElementsAre("play Zaver1.wav", "rewind Zaver1.wav"));
    // With the limit at 3, the close is the third entry and still fits; the open is the fourth and
    // pushes out the first play. Lowering the limit to 1 then drops two more, giving 3.
    dev->close();
    dev->open(ring);
    EXPECT_THAT(sound.log(), ElementsAre("rewind Zaver1.wav", "close Zaver1.wav", "open Telefon.wav"));
    EXPECT_EQ(sound.dropped(), 1u);
    sound.setLogLimit(1);  // a smaller limit lets the oldest go at once
    EXPECT_THAT(sound.log(), ElementsAre("open Telefon.wav"));
    EXPECT_EQ(sound.dropped(), 3u);
}

// The end belongs to the stopped state: at 2499 the sound plays, at 2500 it no longer does, with
// no call to stop. The position stays at the length however far the clock runs on.
TEST_F(FakeSound, EndOfSoundStopsThereAndPlayStartsAgain) {
    auto dev = sound.createDevice();
    dev->open(ring);
    dev->play();
    now = 2499;
    EXPECT_TRUE(dev->playing());
    now = 2500;
    EXPECT_FALSE(dev->playing());
    EXPECT_EQ(dev->positionMs(), 2500);
    now = 9000;   // stays at the end
    EXPECT_EQ(dev->positionMs(), 2500);

    dev->play();   // from the start again
    EXPECT_TRUE(dev->playing());
    EXPECT_EQ(dev->positionMs(), 0);
    now = 9300;
    EXPECT_EQ(dev->positionMs(), 300);

    // A stop exactly at the end leaves it there; the next play still starts from 0.
    now = 12000;
    dev->stop();
    EXPECT_EQ(dev->positionMs(), 2500);
    dev->play();
    EXPECT_EQ(dev->positionMs(), 0);
}

// The caller may ask for play on every tick without cutting the sound short. A request during
// playback changes nothing, and the first one at or after the end starts it anew.
TEST_F(FakeSound, PlayRequestedEveryTickRingsThroughThenRestarts) {
    auto dev = sound.createDevice();
    dev->open(ring);
    std::vector<int64_t> restarts;
    for (now = 0; now <= 6000; now += 100) {
        // The state has to be read before play(), since afterwards the device is playing in either
        // case.
        const bool wasPlaying = dev->playing();
        dev->play();
        if (!wasPlaying) restarts.push_back(now);
    }
    EXPECT_THAT(restarts, ElementsAre(0, 2500, 5000));
}

TEST_F(FakeSound, ClosedDeviceFailsEveryOperation) {
    auto dev = sound.createDevice();
    // isOpen is not in the list, as it must answer on a closed device too. The entries hold the
    // device by reference, so the same list serves before the first open and after the close.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"play", [&] { dev->play(); }},          {"stop", [&] { dev->stop(); }},
        {"rewind", [&] { dev->rewind(); }},      {"playing", [&] { (void)dev->playing(); }},
        {"position", [&] { (void)dev->positionMs(); }}, {"length", [&] { (void)dev->lengthMs(); }},
    };
    auto expectAllFail = [&] {
        for (const auto& [name, op] : operations) {
            SCOPED_TRACE(name);
            try {
                op();
                ADD_FAILURE() << "did not fail";
            } catch (const Failure& f) {
                EXPECT_STREQ(f.what(), "No MCI device open");
            }
        }
    };
    {
        SCOPED_TRACE("never opened");
        expectAllFail();
    }
    dev->open(ring);
    dev->play();
    dev->close();
    {
        SCOPED_TRACE("closed after playing");
        expectAllFail();
    }
    EXPECT_NO_THROW(dev->close());   // closing a closed device is harmless
    // Neither the operations that failed nor the second close have left an entry.
    EXPECT_THAT(sound.log(), ElementsAre("open Telefon.wav", "play Telefon.wav", "close Telefon.wav"));
}

// Opening a new file gives up the old sound first, so when the new one turns out unreadable or
// missing, the device does not fall back to the earlier sound.
TEST_F(FakeSound, FailedOpenLeavesTheDeviceClosed) {
    auto dev = sound.createDevice();
    dev->open(ring);
    const std::string broken = write("Zaver3.wav", Bytes{'R', 'I', 'F', 'F'});
    EXPECT_THROW(dev->open(broken), Failure);
    EXPECT_FALSE(dev->isOpen());
    EXPECT_THROW(dev->play(), Failure);
    EXPECT_THROW(dev->open((dir_ / "Missing.wav").string()), Failure);
    EXPECT_FALSE(dev->isOpen());

    dev->open(clack);   // reopening works and takes the new length
    EXPECT_EQ(dev->lengthMs(), 400);
    // The failed opens leave no entry of their own. There is one close, from the first failed
    // open; at the second one nothing was open any more.
    EXPECT_THAT(sound.log(), ElementsAre("open Telefon.wav", "close Telefon.wav", "open Zaver1.wav"));
}

// Both devices share the clock, but each keeps its own start and position. The drive starts at
// 200, so at 500 it stands at 300 and at 600 it reaches its end at 400.
TEST_F(FakeSound, DevicesPlayAtOnceIndependently) {
    auto telephone = sound.createDevice();
    auto drive = sound.createDevice();
    telephone->open(ring);
    drive->open(clack);
    telephone->play();
    now = 200;
    drive->play();
    now = 500;
    EXPECT_TRUE(telephone->playing());
    EXPECT_TRUE(drive->playing());
    EXPECT_EQ(telephone->positionMs(), 500);
    EXPECT_EQ(drive->positionMs(), 300);

    now = 600;   // the drive ends, the telephone rings on
    EXPECT_FALSE(drive->playing());
    EXPECT_EQ(drive->positionMs(), 400);
    EXPECT_TRUE(telephone->playing());

    // The telephone is held at 600 while the drive, which had ended, starts again from 0; at 700
    // it stands at 100.
    telephone->stop();
    drive->play();
    now = 700;
    EXPECT_EQ(telephone->positionMs(), 600);
    EXPECT_EQ(drive->positionMs(), 100);
}

}  // namespace

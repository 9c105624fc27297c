// The SDL2_mixer sound devices: the committed wave files open, the media-player rules hold on a
// clock the test moves, sounds mix on channels of their own, and without an audio output the
// devices still work, silently.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/audio/sdl_sound.h"
#include "forms/failure.h"
#include "support/sound_files.h"

namespace {

using forms::Failure;
using testing::HasSubstr;

const std::string soundDir = std::string(LORENOV_SOURCE_DIR) + "/data/Data/Snd/";

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value, bool overwrite = true) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, overwrite ? 1 : 0);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class SdlSound : public testing::Test {
protected:
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy", false};   // ctest sets it; a bare run too
    int64_t now = 0;
    std::unique_ptr<forms::SdlSoundSystem> sound =
        std::make_unique<forms::SdlSoundSystem>([this] { return now; });
};

TEST_F(SdlSound, OpensEveryGameSound) {
    ASSERT_TRUE(sound->audible()) << sound->silentReason();
    for (const char* file : testing_support::GameSoundFiles) {
        SCOPED_TRACE(file);
        auto dev = sound->createDevice();
        dev->open(soundDir + file);
        EXPECT_TRUE(dev->isOpen());
        // The telephone rings for a few seconds; everything else is a short mechanical sound.
        if (std::string(file) == "Telefon.wav") {
            EXPECT_GE(dev->lengthMs(), 2000);
            EXPECT_LE(dev->lengthMs(), 3000);
        } else {
            EXPECT_GE(dev->lengthMs(), 100);
            EXPECT_LE(dev->lengthMs(), 1500);
        }
    }
}

TEST_F(SdlSound, MissingOrBrokenFileFailsAndLeavesTheDeviceClosed) {
    auto dev = sound->createDevice();
    dev->open(soundDir + "Zaver1.wav");
    try {
        dev->open(soundDir + "Zaver9.wav");
        ADD_FAILURE() << "opened a missing file";
    } catch (const Failure& f) {
        EXPECT_THAT(f.what(), HasSubstr("Zaver9.wav"));
    }
    EXPECT_FALSE(dev->isOpen());
    EXPECT_FALSE(static_cast<forms::SdlSoundDevice&>(*dev).sounding());
    // A file that is not a wave (this very test's source) is refused with the reader's text.
    EXPECT_THROW(dev->open(std::string(LORENOV_SOURCE_DIR) + "/tests/audio/CMakeLists.txt"), Failure);
    EXPECT_FALSE(dev->isOpen());
    try {
        dev->play();
        ADD_FAILURE() << "played a closed device";
    } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), "No MCI device open");
    }
}

TEST_F(SdlSound, PlayStopRewindDriveTheMixer) {
    ASSERT_TRUE(sound->audible()) << sound->silentReason();
    auto dev = sound->createDevice();
    auto& sdl = static_cast<forms::SdlSoundDevice&>(*dev);
    dev->open(soundDir + "Telefon.wav");
    const int64_t length = dev->lengthMs();

    dev->play();
    EXPECT_TRUE(dev->playing());
    EXPECT_TRUE(sdl.sounding());
    now = 400;
    EXPECT_EQ(dev->positionMs(), 400);

    dev->stop();
    EXPECT_FALSE(dev->playing());
    EXPECT_FALSE(sdl.sounding());
    now = 1000;
    EXPECT_EQ(dev->positionMs(), 400);

    dev->play();   // resumes in the middle of the sound
    EXPECT_TRUE(sdl.sounding());
    now = 1100;
    dev->play();   // goes on
    EXPECT_EQ(dev->positionMs(), 500);

    now = 1000 + length;   // past the end by the clock
    EXPECT_FALSE(dev->playing());
    EXPECT_EQ(dev->positionMs(), length);
    dev->play();   // at the end: from the start
    EXPECT_EQ(dev->positionMs(), 0);
    EXPECT_TRUE(sdl.sounding());

    dev->rewind();
    EXPECT_FALSE(dev->playing());
    EXPECT_FALSE(sdl.sounding());
    EXPECT_EQ(dev->positionMs(), 0);

    dev->close();
    EXPECT_FALSE(sdl.sounding());
    EXPECT_THROW(dev->play(), Failure);
}

TEST_F(SdlSound, SoundsMixOnChannelsOfTheirOwn) {
    ASSERT_TRUE(sound->audible()) << sound->silentReason();
    auto ring = sound->createDevice();
    auto crank = sound->createDevice();
    auto& ringSdl = static_cast<forms::SdlSoundDevice&>(*ring);
    auto& crankSdl = static_cast<forms::SdlSoundDevice&>(*crank);
    EXPECT_NE(ringSdl.channel(), crankSdl.channel());
    ring->open(soundDir + "Telefon.wav");
    crank->open(soundDir + "Induktor3.wav");
    ring->play();
    crank->play();
    EXPECT_TRUE(ringSdl.sounding());
    EXPECT_TRUE(crankSdl.sounding());
    crank->stop();   // stopping one leaves the other playing
    EXPECT_TRUE(ringSdl.sounding());
    EXPECT_FALSE(crankSdl.sounding());

    // A channel given back by a destroyed device serves the next one.
    const int freed = crankSdl.channel();
    crank.reset();
    auto next = sound->createDevice();
    EXPECT_EQ(static_cast<forms::SdlSoundDevice&>(*next).channel(), freed);
}

TEST_F(SdlSound, DevicesOutlivingTheSystemStayUsable) {
    auto dev = sound->createDevice();
    dev->open(soundDir + "Zarazka.wav");
    dev->play();
    sound.reset();
    now = 100;
    EXPECT_EQ(dev->positionMs(), 100);
    dev->stop();
    dev->close();
}

TEST(SdlSoundSilent, WithoutAnOutputDevicesStillWork) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    int64_t now = 0;
    forms::SdlSoundSystem sound([&] { return now; });
    EXPECT_FALSE(sound.audible());
    EXPECT_FALSE(sound.silentReason().empty());

    auto a = sound.createDevice();
    auto b = sound.createDevice();
    a->open(soundDir + "Zaver2.wav");
    b->open(soundDir + "Telefon.wav");
    EXPECT_THROW(sound.createDevice()->open(soundDir + "Missing.wav"), Failure);
    a->play();
    b->play();
    now = 300;
    EXPECT_TRUE(a->playing());
    EXPECT_EQ(a->positionMs(), 300);
    EXPECT_EQ(b->positionMs(), 300);
    EXPECT_FALSE(static_cast<forms::SdlSoundDevice&>(*a).sounding());
    now = 300 + a->lengthMs();
    EXPECT_FALSE(a->playing());
    EXPECT_EQ(a->positionMs(), a->lengthMs());
    a->play();
    EXPECT_EQ(a->positionMs(), 0);
    b->rewind();
    EXPECT_EQ(b->positionMs(), 0);
    EXPECT_FALSE(b->playing());
}

// The output opens on a worker while the program goes on: devices made before it opened play on it,
// a device opening a sound meanwhile waits for it, and without an output the report comes once.
TEST(SdlSoundBackground, DevicesMadeBeforeTheOutputOpensPlayOnIt) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);
    int64_t now = 0;
    bool reported = false;
    {
        forms::SdlSoundSystem sound([&] { return now; });
        auto early = sound.createDevice();
        sound.openInBackground([&](const std::string&) { reported = true; });
        auto later = sound.createDevice();
        early->open(soundDir + "Telefon.wav");
        later->open(soundDir + "Zarazka.wav");
        early->play();
        later->play();
        EXPECT_TRUE(static_cast<forms::SdlSoundDevice&>(*early).sounding());
        EXPECT_TRUE(static_cast<forms::SdlSoundDevice&>(*later).sounding());
        EXPECT_NE(static_cast<forms::SdlSoundDevice&>(*early).channel(), static_cast<forms::SdlSoundDevice&>(*later).channel());
        EXPECT_TRUE(sound.audible());
    }   // the sound system joins its worker before it goes
    EXPECT_FALSE(reported);
}

TEST(SdlSoundBackground, WithoutAnOutputTheReasonIsReportedOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    std::vector<std::string> reports;
    std::string reason;
    {
        forms::SdlSoundSystem sound;
        sound.openInBackground([&](const std::string& why) { reports.push_back(why); });
        sound.openInBackground([&](const std::string& why) { reports.push_back("again: " + why); });
        auto dev = sound.createDevice();
        dev->open(soundDir + "Zaver1.wav");   // waits for the output, then opens silently
        EXPECT_TRUE(dev->isOpen());
        reason = sound.silentReason();
    }
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reports, std::vector<std::string>{reason});
}

// SDL's event subsystem, which audio starts, would catch SIGINT and SIGTERM and turn them into
// quit events that nobody reads: the program could not be ended from outside.
TEST(SdlSoundSignals, TheProgramStillEndsOnInterruptAndTerminate) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);
    struct sigaction before[2] {}, after[2] {};
    const int signals[2] = {SIGINT, SIGTERM};
    for (int i = 0; i < 2; ++i) sigaction(signals[i], nullptr, &before[i]);
    {
        forms::SdlSoundSystem sound;
        ASSERT_TRUE(sound.audible()) << sound.silentReason();   // SDL's audio is started now
        for (int i = 0; i < 2; ++i) sigaction(signals[i], nullptr, &after[i]);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(signals[i]);
        EXPECT_EQ(after[i].sa_handler, before[i].sa_handler);
    }
}

}  // namespace

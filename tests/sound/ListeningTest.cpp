// Plays the real recordings through OpenAL's loopback device and compares the mix with the files.

#define AL_ALEXT_PROTOTYPES

#include <cmath>

#include <AL/alext.h>
#include <gmock/gmock.h>

#include "platform/desktop/OpenAlAudio.h"
#include "sound/MySound.h"
#include "standin/ManualClock.h"
#include "standin/TemporaryFiles.h"

namespace sound {
namespace {

using platform::SoundFile;
using Samples = std::vector<float>;

// The mix is rendered at this rate so that it can be compared with the decoded files sample by
// sample.
constexpr int RATE = 44100;
/// Far below anything audible, and far below what one misplaced sample causes.
constexpr double SAME = 1e-3;

std::size_t sampleCount(double ms) {
    // Rounded to whole frames before the channels are multiplied in, so a block never splits a
    // frame: 10 ms are 441 frames, or 882 samples in stereo.
    return static_cast<std::size_t>(std::llround(ms * RATE / 1000)) * SoundFile::CHANNELS;
}

// Joins the two end to end; it does not mix them.
Samples operator+(Samples first, const Samples& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The largest difference between what was heard and `gain` times what is expected, which ends in silence.
/// The mixer eases a change of volume in, so the first few milliseconds are left out.
double deviation(const Samples& heard, const Samples& expected, double gain = 1) {
    double largest = 0;
    // Past the end of `expected` silence is required, so an empty `expected` tests for silence
    // alone. If `heard` is the shorter one, the rest of `expected` goes unchecked.
    for (std::size_t i = sampleCount(10); i < heard.size(); ++i) {
        largest = std::max(largest, std::abs(heard[i] - (i < expected.size() ? expected[i] * gain : 0)));
    }
    return largest;
}

struct ListeningTest : testing::Test {
    void SetUp() override {
        // The limiter is off and the samples are floats because the mix has to come out unaltered,
        // even where a sound played at volume 2.5 exceeds 1.
        const int format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,           ALC_FREQUENCY,   RATE,
                              ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
        audio = platform::OpenAlAudio::open(
            device, format,
            {files, [this](const std::string& file, const std::string&) { complaints.push_back(file); }});
        ASSERT_NE(audio, nullptr);
    }

    MySound make(const char* recording, double offsetMs = 0, int passes = 1, double volume = 1) {
        return {*audio, clock, recording, offsetMs, passes, volume, recording};
    }

    /// Mixes for this long, polling as seldom as a host would whose every frame took `pollMs`.
    Samples listen(double ms, double pollMs = 40) {
        Samples mix(sampleCount(ms));
        for (std::size_t done = 0; done < mix.size(); done += sampleCount(pollMs)) {
            // The last block may be shorter: 300 ms polled at 40 ms are seven full blocks and one
            // of 20 ms. The renderer counts in frames, hence the division below.
            const std::size_t count = std::min(sampleCount(pollMs), mix.size() - done);
            alcRenderSamplesSOFT(device, &mix[done], static_cast<int>(count / SoundFile::CHANNELS));
            audio->poll();
        }
        return mix;
    }

    /// Decoded from the start, so that a faulty seek would show.
    Samples recording(const std::string& name, double fromMs = 0) const {
        SoundFile file(files.assetFolder() / "sound" / (name + ".ogg"));
        // Reads and drops what lies before `fromMs`; the next read asks for the full length and
        // gets what is left.
        file.read(file.toFrames(fromMs));
        return file.read(file.frames());
    }
    static double lengthMs(const Samples& samples) {
        return 1000.0 * static_cast<double>(samples.size()) / SoundFile::CHANNELS / RATE;
    }

    standin::TemporaryFiles files;
    standin::ManualClock clock;
    std::vector<std::string> complaints;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    // Declared after `complaints`, so it is destroyed before the list that its callback writes to.
    std::unique_ptr<platform::OpenAlAudio> audio;
};

TEST_F(ListeningTest, ASoundIsHeardFromItsOffsetAtItsVolumeAndEndsWhenItHasBeenHeard) {
    const Samples expected = recording("SE_CAR_STOP", 800);
    for (const double volume : {0.3, 1.0, 2.5}) {
        MySound car = make("SE_CAR_STOP", 800, 1, volume);
        car._play();
        // Stops 5 ms short of the end to see the sound still playing; the next 200 ms cover the
        // end and the silence after it.
        Samples heard = listen(lengthMs(expected) - 5);
        EXPECT_TRUE(car.isPlay());
        heard = heard + listen(200);
        EXPECT_FALSE(car.isPlay());
        EXPECT_LT(deviation(heard, expected, volume), SAME) << volume;
    }
}

TEST_F(ListeningTest, SoundsAreMixed) {
    MySound music = make("BGM_MAIN", 80, 1, 0.5);
    MySound bell = make("SE_CHIIN");
    music._play();
    bell._play();

    Samples expected = recording("SE_CHIIN");
    const Samples track = recording("BGM_MAIN", 80);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] += track[i] / 2;
    }
    // Ends 1 ms before the bell does, because the music plays on where `deviation` would expect
    // silence.
    EXPECT_LT(deviation(listen(lengthMs(expected) - 1), expected), SAME);
}

TEST_F(ListeningTest, PassesJoinToTheSampleEvenOnASlowHost) {
    for (const auto& [name, offsetMs] : {std::pair{"BGM_DISCO", 80}, {"SE_RAIN_LOOP", 80}, {"SE_HASAMI", 0}}) {
        const Samples pass = recording(name, offsetMs);
        MySound loop = make(name, offsetMs, 3);
        loop._play();
        // Later passes begin at the offset too, so the expected sound is the same stretch three
        // times. The extra 300 ms show that no fourth pass follows.
        EXPECT_LT(deviation(listen(3 * lengthMs(pass) + 300, 100), pass + pass + pass), SAME) << name;
    }
}

TEST_F(ListeningTest, APausedSoundIsSilentAndResumesWhereItWas) {
    MySound music = make("BGM_MAIN", 80, 2);
    music._play();
    listen(2500);
    // 80 + 2500 = 2580, and the 300 ms of pause must not move it.
    EXPECT_NEAR(music.soundChannel()->positionMs(), 2580, 0.1);
    music._chudan();
    EXPECT_LT(deviation(listen(300), {}), SAME);

    music._rePlay();
    EXPECT_LT(deviation(listen(1500), recording("BGM_MAIN", 2580)), SAME);
}

TEST_F(ListeningTest, AMutedSoundRunsOnAndARestartReplacesIt) {
    MySound music = make("BGM_MAIN");
    music._play();
    listen(500);
    music.mute(true);
    // The position runs on while muted: 500 + 40 + 460 + 40 = 1040 ms. The stretches of 40 ms let
    // each switch take effect and are not compared.
    listen(40);
    EXPECT_LT(deviation(listen(460), {}), SAME);
    music.mute(false);
    listen(40);
    EXPECT_LT(deviation(listen(500), recording("BGM_MAIN", 1040)), SAME);

    music._play();
    EXPECT_LT(deviation(listen(1500), recording("BGM_MAIN")), SAME);
    audio->stopAll();
    EXPECT_LT(deviation(listen(300), {}), SAME);
}

TEST_F(ListeningTest, MusicPicksUpAfterAStallLongerThanItsQueue) {
    MySound music = make("BGM_MAIN");
    music._play();
    // A single block of three seconds, with no poll until it is over. The music goes on from
    // wherever its queue ran out, so the reported position decides what is expected next.
    listen(3000, 3000);
    const double reachedMs = music.soundChannel()->positionMs();

    EXPECT_GE(reachedMs, 1000);
    EXPECT_LT(deviation(listen(1500), recording("BGM_MAIN", reachedMs)), SAME);
}

TEST_F(ListeningTest, AMissingOrBrokenFileIsReportedOnceAndIsSilent) {
    ASSERT_TRUE(files.write(files.useEmptyAssetFolder() / "sound/SE_BROKEN.ogg", "OggS and then nonsense"));
    for (const char* name : {"SE_MISSING", "SE_BROKEN", "SE_MISSING", "SE_BROKEN"}) {
        // Each attempt uses a new `MySound`, so it is not the instance that remembers what has
        // been reported.
        EXPECT_FALSE(make(name)._play());
    }
    EXPECT_THAT(complaints, testing::ElementsAre("sound/SE_MISSING.ogg", "sound/SE_BROKEN.ogg"));
}

}  // namespace
}  // namespace sound

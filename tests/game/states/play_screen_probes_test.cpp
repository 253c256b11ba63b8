#include "game/states/play_screen_probes.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Probe = game::SoundManagerProbe;

// A sound server can take longer to close the device than shutdown waits.
// Until the close has ended SDL's audio thread may still mix the voices, so
// the hold returns only then; the test's effects are its own afterwards.
TEST(SoundManagerProbeTest, HoldStillWaitsForACloseThatOutlastsShutdownsWait) {
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        bool closed = false;
        int looksBeforeRelease = 0;
    };
    auto gate = std::make_shared<Gate>();
    game::SoundManager sound;
    ASSERT_TRUE(sound.hasOutput());
    // The device's real close, held until shutdown has given up on it.
    Probe::closeDevice(sound) = [gate, close = Probe::closeDevice(sound)](uint32_t id) {
        {
            std::unique_lock<std::mutex> lock(gate->mutex);
            gate->changed.wait(lock, [&] { return gate->released; });
        }
        close(id);
        std::lock_guard<std::mutex> lock(gate->mutex);
        gate->closed = true;
        gate->changed.notify_all();
    };
    // shutdown's looks pass at once; the first look after it gave up lets the
    // close go on and returns when it has ended.
    Probe::closeWait(sound) = [gate, &sound](int) {
        std::unique_lock<std::mutex> lock(gate->mutex);
        if (!sound.closeTimedOut) {
            ++gate->looksBeforeRelease;
            return;
        }
        gate->released = true;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->closed; });
    };

    testing::internal::CaptureStderr();
    Probe::holdStill(sound);
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sound.closeTimedOut) << "the close outlasted shutdown's wait";
    EXPECT_GT(gate->looksBeforeRelease, 0);
    EXPECT_NE(err.find("Ton: das Geraet gibt nicht frei"), std::string::npos) << err;
    {
        std::lock_guard<std::mutex> lock(gate->mutex);
        EXPECT_TRUE(gate->closed) << "the hold returned while the device was still closing";
    }

    ASSERT_TRUE(sound.hasOutput());
    Probe::silence(sound);
    sound.play("btn_click");
    sound.play("farm_till");
    EXPECT_EQ(Probe::playing(sound), (std::vector<std::string>{"btn_click", "farm_till"}));
}

}  // namespace

/*
 * Feeds scripted keys, text, clock ticks, pads and clipboard contents to a HeadlessBackend and
 * checks what its device interfaces give back. Pushed events wait in the backend until TakeEvents
 * draws them, and the polled keyboard changes only then. Time stands still until a test calls
 * SetTicks, so the moment a sound ends can be checked to the millisecond. Each test builds its own
 * backend and shares no state with the others.
 */
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/EventText.h"
#include "tests/support/Headless.h"
#include "tests/support/Wav.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace plat;

TEST(HeadlessBackend, KeyEventsFeedThePolledKeyboard) {
    HeadlessBackend sys;
    uint8_t keys[kKeyPositions];
    sys.PushKeyDown('W', DIK_W);
    sys.PushKeyDown(0x10, DIK_LSHIFT);
    // The idle mark ends the first TakeEvents, so the release of W stays queued and the keyboard
    // can be read while both keys are down.
    sys.PushIdle();
    sys.PushKeyUp('W', DIK_W);
    sys.PushIdle();
    EXPECT_EQ(test::Describe(test::TakeEvents(sys)), "key down 87 17, key down 16 42");
    ASSERT_TRUE(sys.ReadKeyboard(keys));
    EXPECT_EQ(keys[DIK_W], 0x80);
    EXPECT_EQ(keys[DIK_LSHIFT], 0x80);
    // Called for its effect alone: drawing the second batch is what lets W go up.
    test::TakeEvents(sys);
    ASSERT_TRUE(sys.ReadKeyboard(keys));
    EXPECT_EQ(keys[DIK_W], 0);
    EXPECT_EQ(keys[DIK_LSHIFT], 0x80);
}

TEST(HeadlessBackend, TextArrivesAsGameCharacters) {
    HeadlessBackend sys;
    // The literal is split because a B right after \xA9 would be read as another hex digit.
    sys.PushText("a\xC3\xA9"
                 "B \xE0\xB8\x81"); // é has no byte in the code page
    EXPECT_EQ(test::Describe(test::TakeEvents(sys)), "char 97, char 66, char 32, char 161");
}

TEST(HeadlessBackend, SilentAudioKeepsTimeWithTheVirtualClock) {
    HeadlessBackend sys;
    HeadlessAudio& audio = sys.Audio();
    const std::string wav = test::MakeWav(100);
    auto clip = audio.LoadWav(wav.data(), wav.size());
    ASSERT_NE(clip, nullptr);
    audio.Play(*clip, false);
    EXPECT_FALSE(audio.IsPlaying(*clip)); // not open yet: silent
    EXPECT_TRUE(audio.Plays().empty());

    ASSERT_TRUE(audio.Open());
    sys.SetTicks(1000);
    // The clip lasts 100 ms, so this instance sounds from 1000 to 1100 and the next from 1060 to
    // 1160. At 1150 only the second is left, and the end tick itself already counts as silent.
    audio.Play(*clip, false);
    sys.SetTicks(1060);
    audio.Play(*clip, false); // overlaps the first
    sys.SetTicks(1099);
    EXPECT_TRUE(audio.IsPlaying(*clip));
    sys.SetTicks(1150);
    EXPECT_TRUE(audio.IsPlaying(*clip)); // the second instance
    sys.SetTicks(1160);
    EXPECT_FALSE(audio.IsPlaying(*clip));
    ASSERT_EQ(audio.Plays().size(), 2u);
    EXPECT_EQ(audio.Plays()[1].tick, 1060u);

    audio.Play(*clip, true);
    sys.SetTicks(100000);
    EXPECT_TRUE(audio.IsPlaying(*clip));
    audio.Stop(*clip);
    EXPECT_FALSE(audio.IsPlaying(*clip));

    audio.Play(*clip, true);
    audio.Close();
    ASSERT_TRUE(audio.Open());
    EXPECT_FALSE(audio.IsPlaying(*clip)); // closing stopped it
}

TEST(HeadlessBackend, AudioWithoutADevice) {
    HeadlessBackend sys;
    sys.Audio().SetDeviceAvailable(false);
    EXPECT_FALSE(sys.GetAudio().Open());
    const std::string wav = test::MakeWav(10);
    // Loading needs no device, only a well-formed WAV.
    EXPECT_NE(sys.GetAudio().LoadWav(wav.data(), wav.size()), nullptr);
    EXPECT_EQ(sys.GetAudio().LoadWav("junk", 4), nullptr);
}

TEST(HeadlessBackend, ScriptedPadsFillSlotsAndRetryBrokenOnesBoundedly) {
    HeadlessBackend sys;
    HeadlessControllers& pads = sys.Pads();
    ControllerState pushed;
    pushed.x = 1000;
    pads.Plug(1, pushed);
    pads.Plug(2);
    pads.FailOpens(2, 100);
    // Both pads are plugged in, but pad 2 refuses to open, so one is counted. The reads below
    // retry it until its attempts are used up.
    EXPECT_EQ(sys.GetControllers().Open(), 1);
    ControllerState state;
    ASSERT_TRUE(sys.GetControllers().Read(0, state));
    EXPECT_EQ(state.x, 1000);
    for (int frame = 0; frame < 50; ++frame) EXPECT_FALSE(sys.GetControllers().Read(1, state));
    EXPECT_EQ(pads.OpenAttempts(2), PadSlots::kOpenAttempts);

    pads.Unplug(1);
    EXPECT_FALSE(sys.GetControllers().Read(0, state));
    // Pad 3 takes the freed slot although pad 2 was there before it, since pad 2 has no attempts
    // left.
    pads.Plug(3);
    EXPECT_TRUE(sys.GetControllers().Read(0, state));
    EXPECT_EQ(pads.DeviceAt(0), 3);
}

TEST(HeadlessBackend, ClipboardHoldsUtf8AndGivesGameText) {
    HeadlessBackend sys;
    Clipboard& clip = sys.GetClipboard();
    // Filled beforehand to show that a failed read empties the text instead of leaving it alone.
    std::string text = "stale";
    EXPECT_FALSE(clip.GetText(text));
    EXPECT_EQ(text, "");
    // The Thai byte 0xA1 reaches the system as UTF-8, and the control character is dropped.
    ASSERT_TRUE(clip.SetText("Ace \xA1\x01"));
    EXPECT_EQ(sys.ClipboardText().SystemText(), "Ace \xE0\xB8\x81");
    sys.ClipboardText().SetSystemText("Caf\xC3\xA9 au lait\nsecond");
    ASSERT_TRUE(clip.GetText(text));
    EXPECT_EQ(text, "Caf au lait");
    sys.ClipboardText().SetSystemText("\xC3\xA9");
    EXPECT_FALSE(clip.GetText(text)); // nothing of it is game text
}

} // namespace

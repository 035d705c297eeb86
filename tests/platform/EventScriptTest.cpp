// Input scripts: the text form of timed events, and a back end that plays one through another.
#include "platform/EventScript.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/EventText.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Joins a whole script into one line, each event as its time, a space and its text, so that a test
// compares order, times and values in one string. The separator is left out while the result is
// still empty, so nothing precedes the first event.
std::string Describe(const std::vector<plat::TimedEvent>& script) {
    std::string out;
    for (const plat::TimedEvent& e : script)
        out += (out.empty() ? "" : "; ") + std::to_string(e.ms) + " " + test::Describe(e.event);
    return out;
}

// One good script holds each accepted form, then a table of bad ones checks the exact message for
// each. The good text also mixes in a comment line, an empty line, a carriage return, a tab and a
// last line without a newline.
TEST(EventScript, ReadsEveryFormAndRefusesWhatIsNotOne) {
    std::vector<plat::TimedEvent> script;
    std::string error;
    ASSERT_TRUE(plat::ParseEventScript("# a walk\n"
                                       "\n"
                                       "500 key down 13\r\n"
                                       "600\tkey up 13 28   # with its position\n"
                                       "4000 mouse move 120 340\n"
                                       "4000 mouse left down 120 340\n"
                                       "4000 mouse right up -3 500\n"
                                       "5000 char 65\n"
                                       "9000 close",
                                       script, error))
        << error;
    // A key event without its second number reads as 0 there, so "key down 13" becomes "key down
    // 13 0". Three events share the time 4000 and stay in the order written: equal times are
    // allowed, only going back is refused.
    EXPECT_EQ(Describe(script),
              "500 key down 13 0; 600 key up 13 28; 4000 mouse move 120,340; "
              "4000 mouse left down 120,340; 4000 mouse right up -3,500; 5000 char 65; "
              "9000 closed");

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"10 jump", "line 1: not an event: 10 jump"},
        {"\n10 key down", "line 2: not an event: 10 key down"},
        {"10 key sideways 13", "line 1: not an event: 10 key sideways 13"},
        {"x key down 13", "line 1: not an event: x key down 13"},
        {"-1 close", "line 1: not an event: -1 close"},
        {"10 char 256", "line 1: not an event: 10 char 256"},
        {"10 mouse left down 1", "line 1: not an event: 10 mouse left down 1"},
        {"10 mouse middle down 1 2", "line 1: not an event: 10 mouse middle down 1 2"},
        {"10 close now", "line 1: not an event: 10 close now"},
        {"20 close\n10 close", "line 2: the time goes back"},
    };
    // The script still holds the events of the good parse when the first bad text is read, so this
    // also shows that a failed parse empties it.
    for (const auto& b : bad) {
        EXPECT_FALSE(plat::ParseEventScript(b.text, script, error)) << b.text;
        EXPECT_EQ(error, b.error);
        EXPECT_TRUE(script.empty());
    }
}

TEST(EventScript, PlaysItsEventsByTheFramesShownAheadOfTheSystemsAndHoldsItsKeys) {
    auto inner = std::make_unique<plat::HeadlessBackend>();
    // Taken before the back end is moved into the scripted one, which then owns it; the reference
    // is good as long as that one lives.
    plat::HeadlessBackend& sys = *inner;
    std::vector<plat::TimedEvent> script;
    std::string error;
    ASSERT_TRUE(plat::ParseEventScript("0 key down 13 28\n100 mouse left down 5 6\n100 close",
                                       script, error));
    plat::ScriptedBackend scripted(std::move(inner), script);
    // If this clock counted, all three events would be due at once and the waiting checked below
    // would fail.
    sys.SetTicks(5000); // the system's clock does not count
    sys.PushKeyDown(32, 57);
    plat::Event e;
    ASSERT_TRUE(scripted.TakeEvent(e));
    EXPECT_EQ(test::Describe(e), "key down 13 28"); // due at once, ahead of the system's key
    ASSERT_TRUE(scripted.TakeEvent(e));
    EXPECT_EQ(test::Describe(e), "key down 32 57");
    // No frame has been shown yet, so the two events at 100 ms still wait.
    EXPECT_FALSE(scripted.TakeEvent(e));
    // The array is indexed by the second number of a key event, here 28 and 57.
    uint8_t keys[plat::kKeyPositions];
    ASSERT_TRUE(scripted.ReadKeyboard(keys));
    EXPECT_EQ(keys[28], 0x80); // the script's Return and the system's Space are both held
    EXPECT_EQ(keys[57], 0x80);
    // The clock is the frames shown, 60 to a second: 100 ms after the sixth.
    const std::vector<uint16_t> frame(640 * 480, 0);
    // Five frames give 5 * 1000 / 60 = 83.3, cut to 83 ms; the sixth gives exactly 100, when the
    // next events fall due.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(scripted.Present(frame.data(), 640));
    EXPECT_EQ(scripted.Ticks(), 83u);
    EXPECT_FALSE(scripted.TakeEvent(e));
    ASSERT_TRUE(scripted.Present(frame.data(), 640));
    EXPECT_EQ(scripted.Ticks(), 100u);
    EXPECT_EQ(sys.FrameCount(), 6); // shown through the inner back end
    ASSERT_TRUE(scripted.TakeEvent(e));
    EXPECT_EQ(test::Describe(e), "mouse left down 5,6");
    ASSERT_TRUE(scripted.TakeEvent(e));
    EXPECT_EQ(test::Describe(e), "closed");
    EXPECT_EQ(scripted.Pending(), 0u);
    // Losing the focus releases the scripted keys too.
    sys.Push(plat::Focus{false});
    // Both focus events must be taken before the keyboard is read. The script has no key up for
    // 28, so only the loss of focus can have released it, and regaining the focus does not press
    // it again.
    sys.Push(plat::Focus{true});
    ASSERT_TRUE(scripted.TakeEvent(e));
    ASSERT_TRUE(scripted.TakeEvent(e));
    ASSERT_TRUE(scripted.ReadKeyboard(keys));
    EXPECT_EQ(keys[28], 0);
}

TEST(EventScript, PlaysByTheInnerClockWhenAskedWhateverTheFramesShown) {
    auto inner = std::make_unique<plat::HeadlessBackend>();
    plat::HeadlessBackend& sys = *inner;
    std::vector<plat::TimedEvent> script;
    std::string error;
    ASSERT_TRUE(plat::ParseEventScript("100 key down 13 28", script, error));
    plat::ScriptedBackend scripted(std::move(inner), script, plat::ScriptClock::Inner);
    const std::vector<uint16_t> frame(640 * 480, 0);
    // Thirty frames would be 500 ms on the frame clock, well past the event's 100, yet it must
    // stay waiting.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(scripted.Present(frame.data(), 640)); // a load screen
    plat::Event e;
    sys.SetTicks(99);
    EXPECT_EQ(scripted.Ticks(), 99u);
    EXPECT_FALSE(scripted.TakeEvent(e));
    // An event is due as soon as the clock equals its time, not one tick later.
    sys.SetTicks(100);
    ASSERT_TRUE(scripted.TakeEvent(e));
    EXPECT_EQ(test::Describe(e), "key down 13 28");
}

TEST(EventScript, TheEnvironmentNamesTheScriptOrLeavesTheBackEndAsItIs) {
    test::ScratchDir dir("eventscript");
    const std::string good = dir.Write("walk.txt", "10 close\n").string();
    const std::string bad = dir.Write("bad.txt", "ten close\n").string();
    std::string error;
    // Cleared first, so that a value inherited from the shell cannot change the result.
    unsetenv(plat::kInputScriptVariable);
    auto plain = std::make_unique<plat::HeadlessBackend>();
    plat::Backend* raw = plain.get();
    EXPECT_EQ(plat::WithInputScript(std::move(plain), error).get(), raw);

    setenv(plat::kInputScriptVariable, good.c_str(), 1);
    auto wrapped = plat::WithInputScript(std::make_unique<plat::HeadlessBackend>(), error);
    ASSERT_NE(dynamic_cast<plat::ScriptedBackend*>(wrapped.get()), nullptr);
    EXPECT_EQ(static_cast<plat::ScriptedBackend&>(*wrapped).Pending(), 1u);

    // A script that cannot be used gives no back end at all, rather than the plain one, and the
    // error puts the file's path before the parser's message.
    setenv(plat::kInputScriptVariable, bad.c_str(), 1);
    EXPECT_EQ(plat::WithInputScript(std::make_unique<plat::HeadlessBackend>(), error), nullptr);
    EXPECT_EQ(error, bad + ", line 1: not an event: ten close");
    setenv(plat::kInputScriptVariable, (dir.Path() / "none.txt").c_str(), 1);
    EXPECT_EQ(plat::WithInputScript(std::make_unique<plat::HeadlessBackend>(), error), nullptr);
    EXPECT_EQ(error, "cannot read the input script " + (dir.Path() / "none.txt").string());
    // The variable belongs to the whole process, so a later test would otherwise pick it up.
    unsetenv(plat::kInputScriptVariable);
}

} // namespace

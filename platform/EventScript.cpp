/*
 * Turns a text script into timed events and feeds them to the game through a wrapper around the
 * real back end. Loading reads the whole file, parses it line by line and gives up at the first
 * bad one. The wrapper compares the oldest pending event with its clock, so it depends on the
 * parser's rule that times never decrease. Presenting a frame moves that clock unless the inner
 * one was chosen. Key events are recorded as they are handed out, so the polled keyboard agrees
 * with them.
 */
#include "platform/EventScript.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plat {
namespace {

// The words are views into the line, so they are good only while its text lives. Counting '\r' as
// a blank lets scripts with CRLF line ends parse the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

template <class Number>
bool ToNumber(std::string_view word, Number& out) {
    const char* end = word.data() + word.size();
    // from_chars also fails when the value does not fit the type, so 256 is refused for a byte and
    // -1 for an unsigned number; comparing p with end refuses leftovers such as "12x".
    const auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

// The event of the words after the time; false when they are not one.
bool ParseEvent(const std::vector<std::string_view>& w, Event& out) {
    // The count includes the time: "500 key down 13" is four words, and w[1] names the kind.
    const size_t n = w.size();
    if (n == 2 && w[1] == "close") {
        out = Closed{};
        return true;
    }
    if (n == 3 && w[1] == "char") {
        uint8_t byte = 0;
        if (!ToNumber(w[2], byte)) return false;
        out = Char{byte};
        return true;
    }
    if ((n == 4 || n == 5) && w[1] == "key" && (w[2] == "down" || w[2] == "up")) {
        Key key;
        key.down = w[2] == "down";
        if (!ToNumber(w[3], key.vk)) return false;
        if (n == 5 && !ToNumber(w[4], key.position)) return false;
        out = key;
        return true;
    }
    if (n == 5 && w[1] == "mouse" && w[2] == "move") {
        Mouse m;
        if (!ToNumber(w[3], m.x) || !ToNumber(w[4], m.y)) return false;
        out = m;
        return true;
    }
    if (n == 6 && w[1] == "mouse" && (w[2] == "left" || w[2] == "right") &&
        (w[3] == "down" || w[3] == "up")) {
        Mouse m;
        m.button = w[2] == "left" ? MouseButton::Left : MouseButton::Right;
        m.down = w[3] == "down";
        if (!ToNumber(w[4], m.x) || !ToNumber(w[5], m.y)) return false;
        out = m;
        return true;
    }
    return false;
}

} // namespace

bool ParseEventScript(std::string_view text, std::vector<TimedEvent>& out, std::string& error) {
    out.clear();
    uint32_t last = 0;
    int number = 0;
    size_t start = 0;
    // With <= a last line without '\n' is still read; start then becomes size + 1, which ends the
    // loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        line = line.substr(0, std::min(line.find('#'), line.size()));
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        TimedEvent e;
        if (!ToNumber(w[0], e.ms) || !ParseEvent(w, e.event)) {
            error = "line " + std::to_string(number) + ": not an event: " + std::string(line);
            out.clear();
            return false;
        }
        // Equal times pass and keep their order in the file, so a move and a click can share 4000.
        if (e.ms < last) {
            error = "line " + std::to_string(number) + ": the time goes back";
            out.clear();
            return false;
        }
        last = e.ms;
        out.push_back(e);
    }
    return true;
}

bool LoadEventScript(const std::string& path, std::vector<TimedEvent>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + path;
        out.clear();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseEventScript(text.str(), out, error)) {
        error = path + ", " + error;
        return false;
    }
    return true;
}

ScriptedBackend::ScriptedBackend(std::unique_ptr<Backend> inner, std::vector<TimedEvent> script,
                                 ScriptClock clock)
    : m_pInner(std::move(inner)), m_Script(script.begin(), script.end()), m_Clock(clock) {}

uint32_t ScriptedBackend::Ticks() {
    if (m_Clock == ScriptClock::Inner) return m_pInner->Ticks();
    // Multiplying before dividing keeps the rounding from adding up: frames 1, 2 and 3 give 16, 33
    // and 50 ms, and frame 60 exactly 1000.
    return static_cast<uint32_t>(m_nFrames * 1000 / kFramesPerSecond);
}

bool ScriptedBackend::Present(const uint16_t* pixels, int pitch) {
    ++m_nFrames;
    return m_pInner->Present(pixels, pitch);
}

bool ScriptedBackend::TakeScripted(Event& out) {
    if (m_Script.empty() || Ticks() < m_Script.front().ms) return false;
    out = m_Script.front().event;
    m_Script.pop_front();
    m_ScriptedKeys.Observe(out);
    return true;
}

bool ScriptedBackend::TakeEvent(Event& out) {
    if (TakeScripted(out)) return true;
    if (!m_pInner->TakeEvent(out)) return false;
    // Real key events are not recorded here, as the inner keyboard read covers them; a focus
    // change is, since it bears on scripted keys too.
    if (std::holds_alternative<Focus>(out)) m_ScriptedKeys.Observe(out);
    return true;
}

void ScriptedBackend::WaitEvent(Event& out) {
    if (TakeScripted(out)) return;
    m_pInner->WaitEvent(out);
    if (std::holds_alternative<Focus>(out)) m_ScriptedKeys.Observe(out);
}

bool ScriptedBackend::ReadKeyboard(uint8_t* out) {
    if (!m_pInner->ReadKeyboard(out)) return false;
    uint8_t scripted[kKeyPositions];
    if (m_ScriptedKeys.Read(scripted))
        for (int i = 0; i < kKeyPositions; ++i) out[i] |= scripted[i];
    return true;
}

std::unique_ptr<Backend> WithInputScript(std::unique_ptr<Backend> backend, std::string& error) {
    const char* path = std::getenv(kInputScriptVariable);
    if (!path || !*path) return backend;
    std::vector<TimedEvent> script;
    // Returning null also destroys the back end passed in, since this function owns it by now.
    if (!LoadEventScript(path, script, error)) return nullptr;
    return std::make_unique<ScriptedBackend>(std::move(backend), std::move(script));
}

} // namespace plat

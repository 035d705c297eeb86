/*
 * Turns platform events into text through one visitor, which both forms of Describe and the
 * GoogleTest printer share, so a failure shows an event in the same words a test compares.
 */
#include "tests/support/EventText.h"

namespace test {

namespace {

// std::visit compiles only when every kind of event has a matching overload, so a new kind needs
// its text here.
struct Text {
    std::string operator()(const plat::Quit&) const { return "quit"; }
    std::string operator()(const plat::Closed&) const { return "closed"; }
    std::string operator()(const plat::Minimised&) const { return "minimised"; }
    std::string operator()(const plat::Restored&) const { return "restored"; }
    std::string operator()(const plat::Focus& f) const {
        return f.gained ? "focus gained" : "focus lost";
    }
    std::string operator()(const plat::Expose&) const { return "expose"; }
    std::string operator()(const plat::Key& k) const {
        std::string text = k.down ? "key down " : "key up ";
        text += std::to_string(k.vk) + ' ' + std::to_string(k.position);
        if (k.repeat) text += " repeat";
        if (k.alt) text += " alt";
        return text;
    }
    std::string operator()(const plat::Char& c) const { return "char " + std::to_string(c.byte); }
    std::string operator()(const plat::Mouse& m) const {
        std::string text = "mouse ";
        // A move ignores `down`; the position follows in all three cases.
        switch (m.button) {
        case plat::MouseButton::None:
            text += "move ";
            break;
        case plat::MouseButton::Left:
            text += m.down ? "left down " : "left up ";
            break;
        case plat::MouseButton::Right:
            text += m.down ? "right down " : "right up ";
            break;
        }
        return text + std::to_string(m.x) + ',' + std::to_string(m.y);
    }
};

} // namespace

std::string Describe(const plat::Event& e) {
    return std::visit(Text{}, e);
}

std::string Describe(const std::vector<plat::Event>& events) {
    std::string text;
    for (const plat::Event& e : events) {
        // The separator goes before every event but the first, and no events give an empty text.
        if (!text.empty()) text += ", ";
        text += Describe(e);
    }
    return text;
}

} // namespace test

namespace plat {
// Declared in plat because GoogleTest finds PrintTo through the namespaces of the argument's type.
void PrintTo(const Event& e, std::ostream* os) {
    *os << test::Describe(e);
}
} // namespace plat

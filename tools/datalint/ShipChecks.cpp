#include "tools/datalint/ShipChecks.h"

#include "engine/core/Rect.h"
#include "engine/gfx/Surface.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "engine/sprite/SpriteObj.h"
#include "engine/sprite/SpritePicture.h"
#include "game/ships/ShipLooks.h"
#include "game/world/PlayTables.h"
#include "game/world/ShipTypes.h"
#include "tools/datalint/Lint.h"
#include "tools/datalint/PlayRules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace datalint {
namespace {

// How a class shows one of its actions.
enum class Shown {
    Held,   // selected by index at a time that does not matter (a still, a placeholder)
    RunsOn, // at a time that runs on past its length: it loops
    Length, // until its length, which the class waits for: it plays once
};

struct ActionRule {
    int action = 0;
    Shown shown = Shown::Held;
    float atLeast = 0.0f; // the shortest length the class can live with
};

// How the row is drawn.
enum class Drawn {
    Body,    // the actions of the table, at the ship's position
    Mounted, // a part or a propeller on a mount, mirrored about it: centred, actions as listed
    Aim,     // a part drawn by aim over a full turn
    HalfAim, // a part drawn by aim over a half turn (an arm from 270 through 0 to 90)
    Wheel,   // a wheel whose time is the distance rolled, modulo its length
};

struct RowRule {
    Drawn drawn = Drawn::Body;
    std::vector<ActionRule> actions;
};

// Lengths are held to the time a class fires at or starts from, and a frame beyond it: the
// class ends the action once its time passes the length, so a volley timed at the length
// itself may never come.
constexpr float kFrame = 0.02f;

constexpr ActionRule Runs(int action, float atLeast = 0.0f) {
    return {action, Shown::RunsOn, atLeast};
}
constexpr ActionRule Lasts(int action, float atLeast = kFrame) {
    return {action, Shown::Length, atLeast};
}
constexpr ActionRule Held(int action) {
    return {action, Shown::Held, 0.0f};
}

int BodyRow(int type) {
    const ShipLook* look = GetShipLook(type);
    return look ? look->m_nBodyRow : 0;
}

// The rows of the fleet with what their classes do with them.
const std::map<int, RowRule>& FleetRules() {
    static const std::map<int, RowRule> rules = [] {
        std::map<int, RowRule> r;
        const auto body = [&](int type, std::vector<ActionRule> actions) {
            r[BodyRow(type)] = {Drawn::Body, std::move(actions)};
        };
        const auto part = [&](int type, Drawn drawn, std::vector<ActionRule> actions = {}) {
            r[BodyRow(type)] = {drawn, std::move(actions)};
        };
        // The submarine: its health picks the body; the eyes blink on for ever, the hurt look
        // plays once; the gun is drawn by aim, the propeller at its age.
        r[SPR_SUB01BODY] = {Drawn::Body, {Held(0), Held(1), Held(2)}};
        r[SPR_SUB01GUN01] = {Drawn::Aim, {}};
        r[SPR_SUB01SPIN] = {Drawn::Mounted, {Runs(0)}};
        r[SPR_SUB01EYE01] = {Drawn::Mounted, {Runs(0)}};
        r[SPR_SUB01EYE02] = {Drawn::Mounted, {Held(0)}};

        body(SHIP_EN01, {Runs(0), Lasts(1, 0.25f + kFrame)});  // the volley starts at 0.25
        body(SHIP_EN02, {Held(0), Runs(1), Runs(2), Runs(3)}); // aim frames while it waits
        body(SHIP_EN03, {Runs(0)});
        body(SHIP_EN04, {Held(0)});
        body(SHIP_EN05, {Runs(0), Lasts(1, 0.16f + kFrame)}); // a torpedo run starts it at 0.16
        body(SHIP_EN06, {Held(0), Runs(1), Runs(2), Runs(3)});
        body(SHIP_EN07, {Held(0), Lasts(1, 0.1f + kFrame), Runs(2)}); // the volley from 0.1
        body(SHIP_EN08, {Runs(0), Held(1), Lasts(2, 0.5f + kFrame)}); // the attack from 0.5
        body(SHIP_EN09, {Runs(0), Lasts(1)});
        body(SHIP_EN10, {Runs(0), Runs(1)});
        body(SHIP_EN11, {Held(0), Lasts(1), Runs(2)});
        body(SHIP_EN12, {Runs(0)});
        body(SHIP_EN13, {Runs(0)});
        body(SHIP_EN14, {Runs(0)});
        // Its length is the cruise (0.46 s) and the lunge that follows, round and round.
        body(SHIP_EN15, {Held(0), Runs(1, 1.0f)});
        body(SHIP_EN16, {Runs(0)});
        body(SHIP_EN17, {Held(0)});

        body(SHIP_BOSS01, {Held(0)});
        part(SHIP_BOSS01GUN01, Drawn::Aim);
        part(SHIP_BOSS01GUN02, Drawn::Mounted, {Lasts(0, 0.27f)}); // fires at 0.25
        body(SHIP_BOSS02, {Runs(0), Lasts(1), Runs(2), Lasts(3), Lasts(4, 0.45f), Held(5), Runs(6),
                           Lasts(7), Lasts(8, 0.45f)}); // the star and the fan come at 0.42
        body(SHIP_BOSS03, {Held(0), Held(1), Held(2)});
        part(SHIP_BOSS03ARM, Drawn::HalfAim);
        part(SHIP_BOSS03WHEEL, Drawn::Wheel);
        part(SHIP_BOSS03GUN01, Drawn::Aim);
        // The beams come at 0.47.
        body(SHIP_BOSS04, {Runs(0), Lasts(1, 0.47f + kFrame), Lasts(2, 0.47f + kFrame),
                           Lasts(3, 0.47f + kFrame)});
        part(SHIP_BOSS04GUN01, Drawn::Aim);
        body(SHIP_BOSS05, {Runs(0)});
        part(SHIP_BOSS05GUN01, Drawn::Mounted, {Held(0)});
        part(SHIP_BOSS05GUN02, Drawn::Mounted, {Held(0)});
        part(SHIP_BOSS05GUN03, Drawn::Aim);
        body(SHIP_BOSS06, {Runs(0), Lasts(1)}); // the missiles leave at 0.7 of the launch
        part(SHIP_BOSS06GUN01, Drawn::Aim);
        part(SHIP_BOSS06GUN02, Drawn::Aim);
        body(SHIP_BOSS07, {Runs(0), Runs(1), Lasts(2), Runs(3), Lasts(4)});
        part(SHIP_BOSS07GUN01, Drawn::Aim);
        part(SHIP_BOSS07FIN, Drawn::Mounted, {Runs(0)});
        // The laser runs fire after 0.4 s of each.
        body(SHIP_BOSS08, {Runs(0), Held(1), Runs(2), Held(3), Lasts(4), Lasts(5, 0.4f + kFrame)});
        part(SHIP_BOSS08GUN01, Drawn::Aim);
        part(SHIP_BOSS08WHEEL01, Drawn::Wheel);
        body(SHIP_BOSS09, {Runs(0), Lasts(1), Runs(2), Lasts(3), Held(4), Runs(5), Lasts(6)});
        part(SHIP_BOSS09GUN01, Drawn::Aim);
        // The ring comes at 0.375; one walking step is one run of action 5, 0.15 s at least.
        body(SHIP_BOSS10, {Runs(0), Lasts(1, 0.375f + kFrame), Lasts(2), Runs(3), Lasts(4),
                           Runs(5, 0.15f + kFrame), Runs(6)});
        part(SHIP_BOSS10GUN01, Drawn::Aim);
        // The fountain fires 0.3 s into the spray.
        body(SHIP_BOSS11, {Runs(0), Lasts(1), Runs(2), Held(3), Lasts(4, 0.3f + kFrame), Lasts(5)});

        // The propellers and fins drawn over a body loop at the ship's age.
        for (int type = SHIP_EN01; type < kShipTypeCount; ++type)
            if (const ShipLook* look = GetShipLook(type); look && look->m_nExtraRow)
                r[look->m_nExtraRow] = {Drawn::Mounted, {Runs(0)}};
        return r;
    }();
    return rules;
}

std::string Where(int action, int layer) {
    return ActionName(action) + " layer " + std::to_string(layer);
}

// Each picture is hit where it is drawn: it has a plane, and no drawn pixel reads back as the
// key colour (the hit test skips those).
void CheckPictures(const std::string& file, const Sprite& s, Lint& lint) {
    std::set<std::string> seen;
    for (int a = 0; a < s.GetActionCount(); ++a) {
        const SpriteAction* action = s.GetAction(a);
        for (int l = 0; action && l < action->GetLayerCount(); ++l) {
            const SpriteObj* o = action->GetLayer(l);
            for (int i = 0; o && i < o->GetPictureCount(); ++i) {
                const SpritePicture* p = o->GetPicture(i);
                const Surface* surface = p ? p->GetSurface() : nullptr;
                if (!surface || !surface->HasSurface()) continue; // the sprite checks report it
                const Rect* r = p->GetRect();
                const std::string key =
                    PathKey(p->GetFileName().GetBuffer()) +
                    (r ? ":" + std::to_string(r->left) + "," + std::to_string(r->top) + "," +
                             std::to_string(r->right) + "," + std::to_string(r->bottom)
                       : "");
                if (!seen.insert(key).second) continue;
                const std::string at = Where(a, l) + " picture " + std::to_string(i);
                if (!surface->HasAlphaPlane()) {
                    lint.Report(file, at + " has no alpha plane: a ship is hit by the pixels of "
                                           "its plane (a 32-bit TGA)");
                    continue;
                }
                const int x0 = r ? r->left : 0, y0 = r ? r->top : 0;
                const int w = std::min(p->GetWidth(), surface->GetWidth() - x0);
                const int h = std::min(p->GetHeight(), surface->GetHeight() - y0);
                int holes = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (surface->GetAlpha(x0 + x, y0 + y) > 0 &&
                            !p->HitTest(Vector2(static_cast<float>(x), static_cast<float>(y)),
                                        HITTEST_AUTO))
                            ++holes;
                if (holes > 0)
                    lint.Report(file, at + ": " + std::to_string(holes) +
                                          " drawn pixels read back as the key colour and are "
                                          "never hit");
            }
        }
    }
}

void CheckRunsOn(const std::string& file, const SpriteAction& action, const ActionRule& rule,
                 Lint& lint) {
    for (int l = 0; l < action.GetLayerCount(); ++l) {
        const SpriteObj* o = action.GetLayer(l);
        if (!o || o->GetPictureCount() < 2) continue; // a still shows the same at any time
        if (!o->GetLoopPictures()) {
            lint.Report(file, Where(rule.action, l) +
                                  " does not loop, but play shows it at a time that runs on "
                                  "(it would stop on its last picture)");
        } else if (!SamePicture(o->GetPicture(0), o->GetPicture(o->GetPictureCount() - 1))) {
            lint.Report(file, Where(rule.action, l) +
                                  ": the loop does not close on its first picture (its last "
                                  "picture is never shown, and each run is a frame short)");
        }
    }
}

void CheckOnce(const std::string& file, const SpriteAction& action, const ActionRule& rule,
               Lint& lint) {
    for (int l = 0; l < action.GetLayerCount(); ++l)
        if (const SpriteObj* o = action.GetLayer(l); o && o->GetLoopPictures())
            lint.Report(file, Where(rule.action, l) +
                                  " loops, but play waits for the action's length: it plays "
                                  "once");
}

// A part drawn by aim: its pictures spread over the whole duration (the aim's share of it
// picks the frame), played once; a full turn closes on its first picture.
void CheckAim(const std::string& file, const Sprite& s, bool bFullTurn, Lint& lint) {
    const SpriteAction* action = s.GetAction(0);
    if (!action || action->GetDuration() <= 0.0f) {
        lint.Report(file, "drawn by aim, but action 0 lasts " +
                              Number(action ? action->GetDuration() : 0.0f) + " s");
        return;
    }
    if (bFullTurn) CheckHeading(file, s, 1, lint);
    const float d = action->GetDuration();
    for (int l = 0; l < action->GetLayerCount(); ++l) {
        const SpriteObj* o = action->GetLayer(l);
        if (!o || o->GetPictureCount() == 0) continue;
        if (o->GetLoopPictures())
            lint.Report(file, Where(0, l) + " loops, but play draws it by aim: the end of the "
                                            "range would show its start");
        const float last = o->GetPictureTimes().back();
        if (std::fabs(last - d) > 1e-4f)
            lint.Report(file, Where(0, l) + ": the pictures end at " + Number(last) +
                                  " s of the action's " + Number(d) +
                                  " s, so the aims come out of step (close the range with a "
                                  "last picture at the end)");
    }
}

void CheckActions(const std::string& file, const Sprite& s, const RowRule& rule, Lint& lint) {
    int last = -1;
    for (const ActionRule& a : rule.actions) last = std::max(last, a.action);
    if (s.GetActionCount() <= last)
        lint.Report(file, "has " + std::to_string(s.GetActionCount()) +
                              " actions; its class selects them by index up to " +
                              ActionName(last));
    for (const ActionRule& a : rule.actions) {
        const SpriteAction* action = s.GetAction(a.action);
        if (!action) continue;
        if (a.shown == Shown::RunsOn) CheckRunsOn(file, *action, a, lint);
        if (a.shown == Shown::Length) CheckOnce(file, *action, a, lint);
        if (a.atLeast > 0.0f) CheckLasting(file, s, a.action, a.atLeast, lint);
    }
}

// Whether the row of the play sprite table is one of the fleet's.
bool IsShipRow(int row) {
    return row >= SPR_SUB01BODY && row <= SPR_SUB01EYE02;
}

} // namespace

void CheckShipRow(const std::string& file, int row, const Sprite& s, Lint& lint) {
    if (!IsShipRow(row)) return;
    CheckPictures(file, s, lint);
    const auto it = FleetRules().find(row);
    if (it == FleetRules().end()) return; // loaded, never drawn
    const RowRule& rule = it->second;
    if (rule.drawn != Drawn::Body) CheckCentred(file, s, lint);
    switch (rule.drawn) {
    case Drawn::Aim:
    case Drawn::HalfAim:
        CheckAim(file, s, rule.drawn == Drawn::Aim, lint);
        break;
    case Drawn::Wheel:
        if (!s.GetAction(0) || s.GetAction(0)->GetDuration() <= 0.0f)
            lint.Report(file, "a wheel turns by action 0's length, but it lasts 0 s");
        break;
    default:
        CheckActions(file, s, rule, lint);
        break;
    }
}

} // namespace datalint

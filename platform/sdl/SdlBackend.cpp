#include "platform/sdl/SdlBackend.h"

#include "platform/GameText.h"
#include "platform/Report.h"
#include "platform/VirtualKeys.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlView.h"
#include "platform/sdl/SdlWindowSize.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace plat {

namespace {

constexpr auto kFramePeriod = std::chrono::microseconds(16667); // 60 Hz

bool HeadlessVideoDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
    return sdl::ShowsNothing(driver);
}

} // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    // The devices let go of SDL before it shuts down.
    m_Audio.Close();
    m_Controllers.Close();
    if (m_pTexture) SDL_DestroyTexture(m_pTexture);
    if (m_pRenderer) SDL_DestroyRenderer(m_pRenderer);
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    if (m_bVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

bool SdlBackend::OpenWindow(const WindowSpec& spec) {
    // Coordinates outside the window (mouse capture while a button is held) never reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (!m_bVideo) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            ReportFailure(std::string("Video could not start: ") + SDL_GetError());
            return false;
        }
        // Without a display SDL falls back to a driver that shows nothing, and the game would
        // run unseen; that driver is only right when it was asked for (tests, CI).
        if (sdl::NoDisplayFound(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
            ReportFailure("No display was found: the game needs a desktop session (X11 or "
                          "Wayland, DISPLAY or WAYLAND_DISPLAY set)");
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return false;
        }
        m_bVideo = true;
    }
    m_bShowsNothing = sdl::ShowsNothing(SDL_GetCurrentVideoDriver());
    m_Spec = spec;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int x = spec.x;
    int y = spec.y;
    // For development: MAROVANE_WINDOWED=1 shows the full-screen frame in a plain window.
    const char* windowed = std::getenv("MAROVANE_WINDOWED");
    if (spec.desktopFullScreen && windowed && *windowed && std::strcmp(windowed, "0") != 0) {
        flags |= SDL_WINDOW_RESIZABLE;
        x = SDL_WINDOWPOS_CENTERED;
        y = SDL_WINDOWPOS_CENTERED;
    } else if (spec.desktopFullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        x = SDL_WINDOWPOS_UNDEFINED;
        y = SDL_WINDOWPOS_UNDEFINED;
    } else {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    m_pWindow = SDL_CreateWindow("Marovane", x, y, spec.width, spec.height, flags);
    if (!m_pWindow) {
        ReportFailure(std::string("The window could not be created: ") + SDL_GetError());
        return false;
    }
    m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!m_pRenderer) m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!m_pRenderer) {
        ReportFailure(std::string("The renderer could not be created: ") + SDL_GetError());
        return false;
    }
    m_pTexture = SDL_CreateTexture(m_pRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                   kFrameWidth, kFrameHeight);
    if (!m_pTexture) {
        ReportFailure(std::string("The frame texture could not be created: ") + SDL_GetError());
        return false;
    }
    // Some moves of the game step once per frame, so frames must come at about 60 Hz: trust vsync
    // only when it is on and the display runs near 60 Hz, and hold the rate ourselves otherwise.
    SDL_RendererInfo info{};
    SDL_DisplayMode mode{};
    const bool vsync = SDL_GetRendererInfo(m_pRenderer, &info) == 0 &&
                       (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const bool sixty =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_pWindow), &mode) == 0 &&
        mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
    m_bLimitRate = !(vsync && sixty) || HeadlessVideoDriver();
    SDL_StartTextInput(); // typed characters arrive as text, with the keyboard layout applied
    return true;
}

void SdlBackend::ShowWindow() {
    if (!m_pWindow) return;
    SDL_ShowWindow(m_pWindow);
    SDL_RaiseWindow(m_pWindow);
    // A first show restores, focuses and draws the window; SDL reports these through window
    // events on most systems, but not on every video driver, so they are queued here as well.
    m_Queue.push_back(Restored{});
    m_Queue.push_back(Focus{true});
    m_Queue.push_back(Expose{});
}

void SdlBackend::GetClientSize(int& width, int& height) const {
    // The client area the game asked for: on a full-screen desktop the frame is scaled to the
    // display, but the game still composes it at the size it chose.
    width = m_pWindow ? m_Spec.width : 0;
    height = m_pWindow ? m_Spec.height : 0;
}

void SdlBackend::SetCursorVisible(bool visible) {
    if (m_bVideo) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlBackend::PopQueued(Event& out) {
    if (m_Queue.empty()) return false;
    out = m_Queue.front();
    m_Queue.pop_front();
    m_Keys.Observe(out); // the polled keyboard follows exactly the events the game takes
    return true;
}

bool SdlBackend::TakeEvent(Event& out) {
    if (PopQueued(out)) return true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Translate(e);
        if (PopQueued(out)) return true;
    }
    return false;
}

void SdlBackend::WaitEvent(Event& out) {
    while (!PopQueued(out)) {
        SDL_Event e;
        if (SDL_WaitEvent(&e) == 0) {
            // The event system is broken: nothing more will ever arrive, so end the run.
            ReportFailure(std::string("Waiting for events failed: ") + SDL_GetError());
            out = Quit{};
            return;
        }
        Translate(e);
    }
}

void SdlBackend::PostQuit() {
    if (m_bQuitPosted) return;
    m_bQuitPosted = true;
    m_Queue.push_back(Quit{});
}

uint32_t SdlBackend::Ticks() {
    return SDL_GetTicks();
}

void SdlBackend::TranslateKey(const SDL_Event& e) {
    sdl::KeyEvent key;
    key.down = e.type == SDL_KEYDOWN;
    key.scancode = e.key.keysym.scancode;
    key.keycode = e.key.keysym.sym;
    key.modifiers = e.key.keysym.mod;
    key.repeat = e.key.repeat != 0;
    const sdl::KeyTranslation out = sdl::TranslateKeyEvent(key);
    if (key.down) m_bDropNextText = out.dropText;
    for (int i = 0; i < out.count; ++i) m_Queue.push_back(out.events[i]);
}

void SdlBackend::Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        // Closing the window (Alt+F4, the window manager, SIGINT/SIGTERM).
        m_Queue.push_back(Closed{});
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            m_Queue.push_back(Minimised{});
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_Queue.push_back(Restored{});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_Queue.push_back(Focus{true});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_Queue.push_back(Focus{false});
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            m_Queue.push_back(Expose{});
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(e);
        break;
    case SDL_TEXTINPUT: {
        if (m_bDropNextText) {
            m_bDropNextText = false;
            break;
        }
        // Characters outside the game's code page are dropped (platform/GameText.h).
        for (unsigned char c : GameBytesFromUtf8(e.text.text)) m_Queue.push_back(Char{c});
        break;
    }
    case SDL_MOUSEMOTION:
        QueueMouse(MouseButton::None, false, e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (e.button.button == SDL_BUTTON_LEFT)
            QueueMouse(MouseButton::Left, down, e.button.x, e.button.y);
        else if (e.button.button == SDL_BUTTON_RIGHT)
            QueueMouse(MouseButton::Right, down, e.button.x, e.button.y);
        break;
    }
    default:
        break;
    }
}

void SdlBackend::HoldFrameRate() {
    const auto now = std::chrono::steady_clock::now();
    const auto due = m_LastPresent + kFramePeriod;
    if (m_bLimitRate && now < due) {
        std::this_thread::sleep_until(due);
        m_LastPresent = due;
    } else {
        m_LastPresent = now;
    }
}

sdl::FrameView SdlBackend::View(int& drawableWidth, int& drawableHeight) const {
    // Asked of SDL every time: the window manager (or its absence) decides the real size, and a
    // full-screen window may not have the size SDL asked for.
    drawableWidth = 0;
    drawableHeight = 0;
    if (m_pRenderer) SDL_GetRendererOutputSize(m_pRenderer, &drawableWidth, &drawableHeight);
    return sdl::FitFrame(drawableWidth, drawableHeight);
}

void SdlBackend::QueueMouse(MouseButton button, bool down, int x, int y) {
    int drawableWidth = 0;
    int drawableHeight = 0;
    const sdl::FrameView view = View(drawableWidth, drawableHeight);
    int windowWidth = 0;
    int windowHeight = 0;
    if (m_pWindow) SDL_GetWindowSize(m_pWindow, &windowWidth, &windowHeight);
    Mouse m{button, down, 0, 0};
    sdl::WindowToFrame(view, windowWidth, windowHeight, drawableWidth, drawableHeight, x, y, m.x,
                       m.y);
    m_Queue.push_back(m);
}

void SdlBackend::MatchRealWindowSize() {
    int realWidth = 0;
    int realHeight = 0;
    if (!sdl::RealWindowSize(m_pWindow, realWidth, realHeight)) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_pWindow, &width, &height);
    if (realWidth == width && realHeight == height) return;
    // A full-screen window the display server left at its first size: no window manager made
    // it full screen, so the window covers the display itself (nothing stands in its way).
    SDL_Rect bounds{};
    if ((SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_FULLSCREEN) != 0 && !m_bCovered &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(m_pWindow), &bounds) == 0) {
        m_bCovered = true;
        SDL_SetWindowFullscreen(m_pWindow, 0);
        SDL_SetWindowBordered(m_pWindow, SDL_FALSE);
        SDL_SetWindowPosition(m_pWindow, bounds.x, bounds.y);
        SDL_SetWindowSize(m_pWindow, bounds.w, bounds.h);
        return; // looked at again at a later frame
    }
    // Any other difference: SDL takes the size the window really has, so the frame is drawn
    // into the real drawable.
    SDL_SetWindowSize(m_pWindow, realWidth, realHeight);
}

bool SdlBackend::Present(const uint16_t* pixels, int pitch) {
    if (!m_pRenderer || !m_pTexture) return false;
    // Twice a second, and at the first frame: the window's real size against SDL's.
    if (!m_bShowsNothing && m_nPresents++ % 30 == 0) MatchRealWindowSize();
    if (SDL_UpdateTexture(m_pTexture, nullptr, pixels,
                          pitch * static_cast<int>(sizeof(uint16_t))) != 0)
        return false;
    if (!m_bShowsNothing) {
        int drawableWidth = 0;
        int drawableHeight = 0;
        const sdl::FrameView view = View(drawableWidth, drawableHeight);
        const SDL_Rect target{view.x, view.y, view.width, view.height};
        SDL_SetRenderDrawColor(m_pRenderer, 0, 0, 0, 255);
        SDL_RenderClear(m_pRenderer);
        SDL_RenderCopy(m_pRenderer, m_pTexture, nullptr, &target);
        SDL_RenderPresent(m_pRenderer);
    }
    HoldFrameRate();
    return true;
}

void SdlBackend::ShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon,
                                bool withOwner) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // Without a display (dummy driver, tests) nothing may block, so stderr is all there is.
    if (HeadlessVideoDriver() || std::getenv("MAROVANE_NO_MESSAGE_BOX")) return;
    const Uint32 flags = icon == BoxIcon::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), withOwner ? m_pWindow : nullptr);
}

} // namespace plat

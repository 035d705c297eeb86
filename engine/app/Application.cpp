/*
 * Passes the main loop's calls on to the framework: window events are stored in its input state,
 * and Update lets the framework read them before closing the input frame. The framework exists
 * only once Init or a derived class has made it, so the handlers check for it and quietly drop
 * events that come earlier. Without one, Update and Render return 0, which ends the main loop.
 */
#include "engine/app/Application.h"

#include "engine/io/FileReader.h"

namespace {
constexpr int kPreload = 1 << 20;
constexpr float kMaxStep = 0.05f;

// There is one record per kind of event, so a second event before the next update overwrites the
// position of the first.
void SetMouse(MouseEvent& record, Point p) {
    record.flag = 1;
    record.pos = p;
}
} // namespace

Application::Application() {
    // Only the marker's presence counts; its content is never read.
    FileReader marker(String("Double.qvx"), kPreload);
    m_bDoubleSize = marker.IsOpen() ? 1 : 0;
}

Application::~Application() = default;

int Application::Init() {
    if (!m_pFramework) m_pFramework = std::make_unique<Framework>();
    return m_pFramework ? 1 : 0;
}

int Application::CreateGraphics(int) {
    if (m_pFramework) m_pFramework->m_Gf2D.Create(m_bDoubleSize);
    m_bGraphicsCreated = 1;
    return 1; // whatever Create reported: it logs its own failures
}

int Application::ReleaseGraphics(int) {
    if (m_pFramework) m_pFramework->m_Gf2D.Release();
    return 1;
}

int Application::InitInputAndSound(int) {
    return 1;
}

int Application::Update(float dt, int paused, int) {
    if (!m_pFramework) return 0;
    // A stall of 0.2 s moves the game on by 0.05 s; the rest is dropped, not caught up later.
    if (dt > kMaxStep) dt = kMaxStep;
    const int result = m_pFramework->Update(dt, paused);
    m_pFramework->m_Input.EndFrame();
    return result;
}

int Application::Render(int) {
    return m_pFramework && m_pFramework->Render() != 0 ? 1 : 0;
}

int Application::OnKeyUp(uint32_t vk) {
    if (m_pFramework) m_pFramework->m_Input.OnKeyUp(vk);
    return 1;
}

int Application::OnKeyDown(uint32_t vk) {
    if (m_pFramework) m_pFramework->m_Input.OnKeyDown(vk);
    return 1;
}

int Application::OnChar(int c) {
    if (m_pFramework) m_pFramework->m_Input.PushChar(c);
    return 1;
}

int Application::OnMouseMove(Point p) {
    if (m_pFramework) SetMouse(m_pFramework->m_Input.m_MouseMove, p);
    return 1;
}

int Application::OnLButtonDown(Point p) {
    if (m_pFramework) SetMouse(m_pFramework->m_Input.m_LButtonDown, p);
    return 1;
}

int Application::OnLButtonUp(Point p) {
    if (m_pFramework) SetMouse(m_pFramework->m_Input.m_LButtonUp, p);
    return 1;
}

int Application::OnRButtonDown(Point p) {
    if (m_pFramework) SetMouse(m_pFramework->m_Input.m_RButtonDown, p);
    return 1;
}

int Application::OnRButtonUp(Point p) {
    if (m_pFramework) SetMouse(m_pFramework->m_Input.m_RButtonUp, p);
    return 1;
}

void Application::PostExit() {
    if (!m_pFramework || !m_pFramework->m_pCurrent) return;
    m_pFramework->m_pCurrent->m_NextScene = "EXIT";
    // The loop has ended by now, so this direct call is what carries out the scene change.
    m_pFramework->Update(0.01f, 0);
    m_pFramework->m_Input.EndFrame();
}

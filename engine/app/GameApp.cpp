#include "engine/app/GameApp.h"

#include "engine/app/GameRun.h"

GameApp::GameApp() = default;

GameApp::~GameApp() = default;

int GameApp::Init() {
    if (!m_pFramework) m_pFramework = std::make_unique<GameRun>();
    return Application::Init();
}

std::unique_ptr<Application> CreateApp() {
    return std::make_unique<GameApp>();
}

// A scene that records what the scene manager does to it, for tests of the spine.
#pragma once

#include "engine/app/Scene.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

using EventLog = std::vector<std::string>;

// Appends one line per call to a log the test owns, so scenes that share a log show their calls in
// one order. Load and ProcessScene log first and run their hook after, so whatever a hook causes
// stands behind the call that caused it. The log is held by reference and written even by the
// destructor, so it must outlive the scene.
class RecordingScene : public Scene {
public:
    RecordingScene(const char* name, EventLog& log) : m_Log(log) { m_Name = name; }
    ~RecordingScene() override { m_Log.push_back(Key() + ".~"); }

    int Load() override {
        m_Log.push_back(Key() + ".Load");
        if (onLoad) onLoad(*this);
        return 1;
    }
    int Unload() override {
        m_Log.push_back(Key() + ".Unload");
        return 1;
    }
    int ProcessScene(float dt, int) override {
        char buf[64];
        // A dt of 0.5 at time 0 gives ".Process(0.500,t=0.000)"; longer text is cut at 63
        // characters.
        std::snprintf(buf, sizeof buf, ".Process(%.3f,t=%.3f)", dt, m_fTime);
        m_Log.push_back(Key() + buf);
        if (onProcess) onProcess(*this);
        return processResult;
    }
    int Render() override {
        m_Log.push_back(Key() + ".Render");
        return renderResult;
    }

    std::string Key() const { return m_Name.GetBuffer(); }

    std::function<void(RecordingScene&)> onLoad;
    std::function<void(RecordingScene&)> onProcess;
    int processResult = 1;
    int renderResult = 1;

private:
    EventLog& m_Log;
};

inline std::unique_ptr<RecordingScene> MakeScene(const char* name, EventLog& log) {
    return std::make_unique<RecordingScene>(name, log);
}

} // namespace test

// replay: plays an input script through the real program's play scene at a fixed step and
// prints a summary of the state of play every so many frames (Replay.h), or compares it with a
// recorded one.
//
//   replay <game folder> <script> [--mission N | --survival] [--fps N] [--counter N]
//          [--upgrades L,L,...] [--frames N] [--every N] [--draw-every N] [--work DIR]
//          [--shots DIR] [--write FILE | --expect FILE | --differ FILE]
//
// The run happens in a copy of the game folder made in the work folder (default "replay-work"
// in the current folder), so that the set stays as it is; the work folder is emptied first, so
// it must lie apart from the game folder (WorkFolder.h). --write records the summary (a golden
// file); --expect exits 0 only when the summary is the recorded one, else 1 with the first line
// that differs; --differ exits 0 only when it is not (a run at another step must differ; a
// shorter run is compared with the recording's first lines). --draw-every draws only every n-th
// frame (and the one that loads the mission): the summary stays the same, the run is quicker.
// Lines of a recording that start with '#' are comments. --upgrades gives the profile's 12
// upgrade levels (0 to 3) in the order of the shop's items, for a player who has bought them
// (a fresh profile has none). --shots writes the frame of every summary as a BMP file into the
// folder (made when missing), to look at what the replay plays.
#include "tools/replay/Replay.h"
#include "tools/replay/WorkFolder.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::fputs("usage: replay <game folder> <script> [--mission N | --survival] [--fps N]\n"
               "              [--counter N] [--upgrades L,L,...] [--frames N] [--every N]\n"
               "              [--draw-every N] [--work DIR] [--shots DIR]\n"
               "              [--write FILE | --expect FILE | --differ FILE]\n",
               stderr);
    return 2;
}

bool ParseNumber(const char* text, long long low, long long high, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && out >= low && out <= high;
}

// Twelve levels 0 to 3, comma-separated.
bool ParseLevels(const std::string& text, std::array<int, kUpgradeItemCount>& out) {
    size_t at = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t end = i + 1 < out.size() ? text.find(',', at) : text.size();
        long long n = 0;
        if (end == std::string::npos ||
            !ParseNumber(text.substr(at, end - at).c_str(), 0, kMaxUpgradeLevel, n))
            return false;
        out[i] = static_cast<int>(n);
        at = end + 1;
    }
    return true;
}

std::vector<std::string> ReadRecording(const std::string& path, bool& ok) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    ok = static_cast<bool>(in);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const fs::path game = fs::absolute(argv[1]);
    const std::string scriptPath = fs::absolute(argv[2]).string();
    replay::Options options;
    fs::path work = fs::absolute("replay-work");
    std::string write, expect, differ;
    std::string header = "# replay";
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        long long n = 0;
        const bool hasValue = i + 1 < argc;
        if (arg == "--survival") {
            options.mode = 2;
            header += " --survival";
        } else if (arg == "--mission" && hasValue && ParseNumber(argv[i + 1], 1, 21, n)) {
            options.mode = 1;
            options.mission = static_cast<int>(n);
            header += " --mission " + std::to_string(n);
            ++i;
        } else if (arg == "--fps" && hasValue && ParseNumber(argv[i + 1], 20, 1000, n)) {
            options.fps = static_cast<int>(n);
            header += " --fps " + std::to_string(n);
            ++i;
        } else if (arg == "--counter" && hasValue && ParseNumber(argv[i + 1], 0, 0xFFFFFFFFll, n)) {
            options.counter = static_cast<uint32_t>(n);
            header += " --counter " + std::to_string(n);
            ++i;
        } else if (arg == "--upgrades" && hasValue && ParseLevels(argv[i + 1], options.upgrades)) {
            header += std::string(" --upgrades ") + argv[i + 1];
            ++i;
        } else if (arg == "--frames" && hasValue && ParseNumber(argv[i + 1], 0, 10000000, n)) {
            options.frames = static_cast<int>(n);
            header += " --frames " + std::to_string(n);
            ++i;
        } else if (arg == "--every" && hasValue && ParseNumber(argv[i + 1], 1, 10000000, n)) {
            options.every = static_cast<int>(n);
            header += " --every " + std::to_string(n);
            ++i;
        } else if (arg == "--draw-every" && hasValue && ParseNumber(argv[i + 1], 1, 10000000, n)) {
            options.drawEvery = static_cast<int>(n);
            ++i;
        } else if (arg == "--work" && hasValue) {
            work = fs::absolute(argv[++i]);
        } else if (arg == "--shots" && hasValue) {
            options.shots = fs::absolute(argv[++i]).string();
        } else if (arg == "--write" && hasValue) {
            write = fs::absolute(argv[++i]).string();
        } else if (arg == "--expect" && hasValue) {
            expect = fs::absolute(argv[++i]).string();
        } else if (arg == "--differ" && hasValue) {
            differ = fs::absolute(argv[++i]).string();
        } else {
            return Usage();
        }
    }

    std::vector<plat::TimedEvent> script;
    std::string error;
    if (!plat::LoadEventScript(scriptPath, script, error)) {
        std::fprintf(stderr, "replay: %s: %s\n", scriptPath.c_str(), error.c_str());
        return 2;
    }
    if (!replay::MakeWorkFolder(game, work, error)) {
        std::fprintf(stderr, "replay: %s\n", error.c_str());
        return 2;
    }
    // Made after the work folder is emptied, so that a shots folder inside it stays.
    std::error_code made;
    if (!options.shots.empty() && !fs::create_directories(options.shots, made) && made) {
        std::fprintf(stderr, "replay: cannot make %s\n", options.shots.c_str());
        return 2;
    }
    fs::current_path(work);
    std::vector<std::string> lines;
    if (!replay::Run(options, script, lines, error)) {
        std::fprintf(stderr, "replay: %s\n", error.c_str());
        return 2;
    }

    if (!write.empty()) {
        std::ofstream out(write);
        out << header << "\n";
        for (const std::string& line : lines) out << line << "\n";
        return out ? 0 : 2;
    }
    const std::string& recorded = !expect.empty() ? expect : differ;
    if (recorded.empty()) {
        for (const std::string& line : lines) std::puts(line.c_str());
        return 0;
    }
    bool ok = false;
    const std::vector<std::string> golden = ReadRecording(recorded, ok);
    if (!ok) {
        std::fprintf(stderr, "replay: cannot read %s\n", recorded.c_str());
        return 2;
    }
    size_t first = 0;
    while (first < lines.size() && first < golden.size() && lines[first] == golden[first]) ++first;
    const bool same = first == lines.size() && first == golden.size();
    if (!differ.empty()) {
        if (first < lines.size()) return 0;
        std::fprintf(stderr, "replay: the run is the same as %s\n", recorded.c_str());
        return 1;
    }
    if (same) return 0;
    std::fprintf(stderr, "replay: differs from %s at summary %zu\n  expected: %s\n  got:      %s\n",
                 recorded.c_str(), first + 1,
                 first < golden.size() ? golden[first].c_str() : "(nothing)",
                 first < lines.size() ? lines[first].c_str() : "(nothing)");
    return 1;
}

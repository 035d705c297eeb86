// The data checker's run: the findings, the options, the image cache the loaders share, and the
// checks made once per picture file. Every file is loaded through the game's own loaders, with
// the game folder as the working folder and game paths ("Data\Img\EN01.TGA") as the names.
#pragma once

#include "engine/gfx/ImageCache.h"

#include <set>
#include <string>
#include <vector>

namespace datalint {

struct Finding {
    std::string file; // the game path of the file the problem is in
    std::string text;
};

struct Options {
    // Sprites hit-tested as collision shapes: "<file>" for every sprite of a file, or
    // "<file>:<sprite name>" for one sprite of a collection; game paths in any case.
    std::vector<std::string> collisionSprites;
    // Also hold the play scene's data to the rules play places on it (PlayChecks.h).
    bool play = false;
};

class Lint {
public:
    explicit Lint(Options options) : m_Options(std::move(options)) {}
    Lint(const Lint&) = delete;
    Lint& operator=(const Lint&) = delete;

    void Report(const std::string& file, const std::string& text);
    const std::vector<Finding>& Findings() const { return m_Findings; }
    const Options& GetOptions() const { return m_Options; }
    ImageCache& Cache() { return m_Cache; }

    // Whether the sprite (named as stored) of the file is listed as a collision shape.
    bool IsCollisionSprite(const std::string& file, const std::string& sprite) const;
    // The checks of a picture file named by `file`, made once per picture: the name's form, that
    // it resolves and loads, its size, and the size of an "_A" mask beside it.
    void CheckImageFile(const std::string& file, const std::string& picture);

private:
    Options m_Options;
    std::vector<Finding> m_Findings;
    ImageCache m_Cache;
    std::set<std::string> m_CheckedImages; // upper-cased picture names
};

// The game path of a file below the folder: "Data\Img\x.spr" for "Data/Img/x.spr".
std::string GamePathOf(const std::string& relative);
// Upper-cased, with '/' as '\': two spellings of one game path compare equal.
std::string PathKey(const std::string& gamePath);

// Checks the game folder: every ".spr", ".gan" and ".qvf" below it and every picture they name,
// and names in one folder that differ only by case. The working folder is the game folder while
// it runs and is restored after. False when the folder cannot be entered.
bool CheckFolder(const std::string& folder, Lint& lint);

} // namespace datalint

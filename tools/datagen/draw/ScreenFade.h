// The fades of the menu scenes that darken from and to black over their page: one full-screen
// picture of the darkest ink (a packed bitmap, drawn unkeyed) shown under an interpolated alpha
// track, its last key the fade's length.
//
//     manifest.AddFile(kShade, FileKind::Picture, [] { return ShadePicture(); });
//     gan.sprites.push_back(ScreenFade("FADE_IN", kShade, 1.0f, 0.0f, 0.8f));
#pragma once

#include "tools/datagen/core/Bytes.h"
#include "tools/writers/SpriteWriter.h"

#include <string>

namespace datagen::draw {

// The 640 x 480 shade in NearBlack.
Bytes ShadePicture();
// A sprite whose only action (named `action`: scenes time some fades by name) shows the shade
// from alpha `from` to `to`.
writers::SprSprite ScreenFade(const std::string& name, const std::string& shadeFile, float from,
                              float to, float seconds, const std::string& action = "0");

} // namespace datagen::draw

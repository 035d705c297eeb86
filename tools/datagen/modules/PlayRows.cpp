/*
 * Turns a row of the play sprite table into its sheet and sprite file, both named from the table's
 * path.
 */
#include "tools/datagen/modules/PlayRows.h"

#include "game/world/PlayTables.h"

namespace datagen::play {

std::string RowName(int row) {
    std::string name = kPlaySpriteFiles[row];
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, keeping the whole name.
    name = name.substr(name.rfind('\\') + 1);
    return name.substr(0, name.rfind('.'));
}

std::string RowSheet(int row) {
    return "Data\\Play\\" + RowName(row) + ".tga";
}

void DeclareRow(Manifest& manifest, int row, const draw::FrameSheet& sheet,
                std::vector<writers::SprAction> actions) {
    sheet.Declare(manifest);
    const writers::SprSprite sprite{RowName(row), std::move(actions)};
    manifest.AddFile(kPlaySpriteFiles[row], FileKind::Sprite,
                     [sprite] { return writers::WriteSpr(sprite); });
}

} // namespace datagen::play

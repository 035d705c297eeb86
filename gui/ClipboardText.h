// The system clipboard as the edit boxes use it: text goes out as it is and comes back as one
// line of plain characters, so a paste can never put a line break or a control byte into a
// one-line field (whose text may become a folder name).
#pragma once

#include "engine/core/String.h"

#include <string_view>

// Puts the text on the clipboard. False when the clipboard could not take it (nothing else
// happens; a cut still deletes).
bool CopyToClipboard(const String& text);
// The clipboard's text as OneLineText makes it. False, and out emptied, when the clipboard holds
// no text or nothing of it remains.
bool PasteFromClipboard(String& out);
// The text up to its first CR or LF, without the bytes below 0x20 and 0x7F.
String OneLineText(std::string_view text);

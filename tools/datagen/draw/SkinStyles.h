// The frame styles of the GUI's look (see the art direction): navy glass dialogs in a brass
// frame, brass buttons that light up navy under the pointer and sink when pressed, pale sunken
// fields for dark text, dark sunken fields for sky text, and dark grooves. The skin and every
// scene's own controls paint with these, so all of them are one interface.
#pragma once

#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/FramePainter.h"

namespace datagen::draw {

enum class ButtonLook { Normal, Hovered, Pressed };

FrameStyle DialogStyle();
FrameStyle ButtonStyle(ButtonLook look);
// A pale field sunk into the panel, for the dark font: shaded above and left, lit below and right.
FrameStyle FieldStyle();
// A dark navy field sunk into the panel, for the sky font (the scenes' own lists and names).
FrameStyle DarkFieldStyle();
// A dark groove.
FrameStyle GrooveStyle();

// The captions' colours: dark on a brass plate, sky on lit or sunk glass.
Rgb CaptionColour(ButtonLook look);

// Titles (the logo's name, the pages' headings): gold lettering lit from above, from HullLight at
// `top` through Hull to HullShade at the middle and a deep gold at `bottom`.
Paint GoldLettering(double top, double bottom);
// A brass rule 2 pixels high under a title that spans x .. x + w, inset at both ends and fading
// out toward them.
void BrassRule(Canvas& c, double x, double y, double w, double inset);

} // namespace datagen::draw

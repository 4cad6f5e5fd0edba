// The one routine that picks a font for drawing and measuring text, for the
// print drawing and the views alike.
#pragma once

#include <QFont>

#include <optional>
#include <string>

namespace qmk::platform {

// With isFamily, the family in the size with bold and italic (a family that
// is not installed gives the system font). Otherwise the installed face whose
// PostScript or full name is `name`, or nothing. Sizes are points.
std::optional<QFont> chooseFont(const std::string& name, double size, bool isFamily, bool bold,
                                bool italic);

// The font sized so that its points are the canvas's units, for laying out
// and measuring text in points: its pixel size its point size, in whole
// pixels as a device of 72 dots an inch takes it. A font sized in pixels
// is returned as it is.
//
// Text is not laid out on a 72 dots an inch device: the toolkit shares a
// face's cached engine of a pixel size among all fonts of that pixel size,
// and a font on such a device writes its point size into that shared engine.
// The menus' and pop-up lists' font of as many pixels (9 pt on a 96 dots an
// inch screen, a 12 pt text) then reports 12 pt and is drawn a third larger
// than the menu was sized for. Given in pixels on the screen's resolution,
// the font finds the same engine and gives it the points those pixels are
// on the screen, which every font of that engine agrees with.
QFont pointsFont(const QFont& font);
// The dots a metre of a device of 72 dots an inch, for the band images
// drawn into.
constexpr int kPointsDevicePerMetre = 2835;

// The family fontconfig gives for "sans-serif"; "sans-serif" itself when it
// gives none.
std::string sansSerifFamily();

// Fills the toolkit's font database (the installed families and their
// styles), so that the first text measured finds it filled. No face is set
// up: a face is its thread's own, and the first lines each thread lays out
// set up the ones it measures with. Any thread, once the Qt application
// exists and fontconfig's configuration is loaded. Nothing measured changes.
void prepareFontDatabase();

} // namespace qmk::platform

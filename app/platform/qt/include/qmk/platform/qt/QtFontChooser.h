// The one routine that picks a font for drawing and measuring text, for the
// print drawing and the views alike.
#pragma once

#include <QFont>
#include <QPaintDevice>

#include <optional>
#include <string>

namespace qmk::platform {

// With isFamily, the family in the size with bold and italic (a family that
// is not installed gives the system font). Otherwise the installed face whose
// PostScript or full name is `name`, or nothing. Sizes are points.
std::optional<QFont> chooseFont(const std::string& name, double size, bool isFamily, bool bold,
                                bool italic);

// A device of 72 dots an inch, on which a font's points are the canvas's
// units, for laying out text without drawing it.
QPaintDevice* pointsDevice();
// The dots a metre of that device, for the band images drawn into.
constexpr int kPointsDevicePerMetre = 2835;

// The family fontconfig gives for "sans-serif"; "sans-serif" itself when it
// gives none.
std::string sansSerifFamily();

// Fills the toolkit's font database and makes what laying out a line of the
// application's font first makes that every thread shares (the family's
// fallback list, the shaping's tables), so that the first text measured
// finds them made. Any thread, once the Qt application exists and
// fontconfig's configuration is loaded; the face it sets up is its thread's
// own. Nothing measured changes: each thread measures with the same faces.
void prepareFontDatabase();

} // namespace qmk::platform

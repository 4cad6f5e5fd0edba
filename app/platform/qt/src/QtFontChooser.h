// The one routine that picks a font for drawing and measuring text.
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

} // namespace qmk::platform

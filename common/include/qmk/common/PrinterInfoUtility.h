// Display texts about printers and their paper.
#pragma once

#include <string>

namespace qmk::model {
class Rect;
} // namespace qmk::model

namespace qmk::common {

class PrinterInfoUtility {
public:
    // The rectangle's width and height as lengths in the display unit, in
    // the patch-mode size format, followed by the unit's name.
    static std::string makePaperRectText(const model::Rect& rect);
};

} // namespace qmk::common

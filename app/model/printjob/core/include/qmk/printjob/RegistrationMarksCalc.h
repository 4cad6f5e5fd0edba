// How much room the registration marks need beside an image; the layout
// shrinks the rectangle in which it arranges its slots by it. All lengths in
// 1/100 mm. The marks passed are never empty.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/printjob/RegistrationMarks.h"

#include <memory>

namespace qmk::model {

class RegistrationMarksCalc {
public:
    // Corner or centre marks, or inner-corner marks of a Western style.
    static bool isRegistrationMarksCheck(const std::shared_ptr<RegistrationMarks>& marks);
    // The room on each side; may be zero or negative.
    static int getRegistrationMarksSize(const std::shared_ptr<RegistrationMarks>& marks);
    // The rectangle shrunk by a room of at least 1 on each side; not clamped,
    // so a small rectangle may get a negative width or height.
    static Rect
    getPrintableRectContainRegistrationMarks(const std::shared_ptr<RegistrationMarks>& marks,
                                             const Rect& rect);
};

} // namespace qmk::model

/*
 * Works out how much room registration marks need around an image and shrinks a rectangle by that
 * much. The rectangle method asks the check first and the size second, and hands back an unshrunk
 * copy if either leaves nothing to reserve.
 */
#include "qmk/printjob/RegistrationMarksCalc.h"

namespace qmk::model {

bool RegistrationMarksCalc::isRegistrationMarksCheck(
    const std::shared_ptr<RegistrationMarks>& marks) {
    if (marks->getIsUsingCornerMarks() || marks->getIsUsingCenterMarks()) {
        return true;
    }
    if (marks->currentCornerMarksType() == JapaneseStyle) {
        return false;
    }
    return marks->getIsUsingInnerCornerMarks();
}

int RegistrationMarksCalc::getRegistrationMarksSize(
    const std::shared_ptr<RegistrationMarks>& marks) {
    const int offset = marks->getOffsetPosition_100mm();
    if (marks->getIsUsingCornerMarks() || marks->getIsUsingCenterMarks()) {
        return offset + 1000;
    }
    if (!marks->getIsUsingInnerCornerMarks()) {
        return offset;
    }
    switch (marks->currentCornerMarksType()) {
    case WesternStyle1:
        // With a zero offset the size is -295, so the rectangle starts to shrink at offset 296.
        return offset - 295;
    case WesternStyle2:
        return offset + 5;
    default:
        return offset;
    }
}

Rect RegistrationMarksCalc::getPrintableRectContainRegistrationMarks(
    const std::shared_ptr<RegistrationMarks>& marks, const Rect& rect) {
    Rect result(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight());
    if (!isRegistrationMarksCheck(marks)) {
        return result;
    }
    const int size = getRegistrationMarksSize(marks);
    if (size < 1) {
        return result;
    }
    // Both edges move in, so each dimension loses twice the size, with no lower limit.
    return Rect(rect.getLeft() + size, rect.getTop() + size, rect.getWidth() - 2 * size,
                rect.getHeight() - 2 * size);
}

} // namespace qmk::model

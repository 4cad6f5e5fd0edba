/*
 * Works out the measurements of wrapped frames from their front sizes and the current frame
 * setting. Thickness and folding amount are read from the setting on each call, so no result is
 * kept here that could become stale. sideAndFold gives the margin that most calculations build on,
 * and the two free functions at the end supply the row and column totals for a split frame set.
 */
#include "qmk/gallerywrap/GWFrameSizeCalculator.h"

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"

#include <algorithm>
#include <climits>

namespace qmk::model {

int32_t GWFrameSizeCalculator::sideAndFold() const {
    return setting_.getCurrentFrameThickness_100mm() +
           setting_.getActualFoldingAmountLength_100mm();
}

Size GWFrameSizeCalculator::calcFrameOuterSize(const Size& front) const {
    if (front.getWidth() == 0 && front.getHeight() == 0) {
        return Size(0, 0);
    }
    // The margin applies on both sides. With thickness 1905 and folding amount 1000, grow is 5810,
    // and a front of 10000 by 20000 becomes 15810 by 25810.
    const int32_t grow = 2 * sideAndFold();
    return Size(front.getWidth() + grow, front.getHeight() + grow);
}

Size GWFrameSizeCalculator::calcFramesCircumscribedSize(const GWFrameInfoList& frames) const {
    if (frames.empty()) {
        return Size(0, 0);
    }
    // The extreme start values let the first frame set all four edges. The empty list has to be
    // turned away above, or the subtraction at the end would overflow.
    int32_t left = INT_MAX;
    int32_t top = INT_MAX;
    int32_t right = INT_MIN;
    int32_t bottom = INT_MIN;
    for (const auto& frame : frames) {
        left = std::min(left, frame->getLeft_100mm());
        top = std::min(top, frame->getTop_100mm());
        right = std::max(right, frame->getRight_100mm());
        bottom = std::max(bottom, frame->getBottom_100mm());
    }
    return Size(right - left, bottom - top);
}

Size GWFrameSizeCalculator::calcFrameSetOuterSize(const GWFrameInfoList& frames) const {
    GWImageSplitType type = 0;
    int32_t rows = 0;
    int32_t columns = 0;
    // The call fills rows and columns before the later conditions test them, so the order matters.
    if (frames.empty() || !setting_.getCurrentImageSplitInfo(&type, &rows, &columns) ||
        columns <= 0 || rows < 1) {
        return Size(0, 0);
    }
    int32_t width = 0;
    for (int32_t r = 0; r < rows; ++r) {
        // Rows may differ in total width; the widest one decides.
        width = std::max(width, totalFrameWidthOfRow(frames, r));
    }
    int32_t height = 0;
    for (int32_t c = 0; c < columns; ++c) {
        height = std::max(height, totalFrameHeightOfColumn(frames, c));
    }
    const int32_t t = setting_.getCurrentFrameThickness_100mm();
    const int32_t f = setting_.getActualFoldingAmountLength_100mm();
    // One thickness lies at each outer edge and one between neighbouring frames, hence columns +
    // 1. For two columns with width 20000, t 1905 and f 1000: 20000 + 2000 + 5715 = 27715.
    return Size(width + 2 * f + (columns + 1) * t, height + 2 * f + (rows + 1) * t);
}

Rect GWFrameSizeCalculator::calcFrameSetImageArea(const Size& outer,
                                                  const Size& circumscribed) const {
    const GWFrameSideEffectType effect = setting_.getCurrentFrameSideEffectType();
    // These two effects take the image across the whole outer size; for the others it covers only
    // the front, inset by thickness and fold.
    if (effect == GWFrameSideEffectType::Image || effect == GWFrameSideEffectType::BlurImage) {
        return Rect(0, 0, outer.getWidth(), outer.getHeight());
    }
    const int32_t at = sideAndFold();
    return Rect(at, at, circumscribed.getWidth(), circumscribed.getHeight());
}

std::vector<Rect>
GWFrameSizeCalculator::calcFrameInfoRectsOnUnionFrames(const GWFrameInfoList& frames) const {
    std::vector<Rect> rects;
    const int32_t at = sideAndFold();
    for (const auto& frame : frames) {
        // Moves the origin, so a frame that starts at the margin ends up at 0, 0.
        rects.emplace_back(frame->getLeft_100mm() - at, frame->getTop_100mm() - at,
                           frame->getWidth_100mm(), frame->getHeight_100mm());
    }
    return rects;
}

Size GWFrameSizeCalculator::calcFrameActualSize() const {
    const GWFrameSizeInfo* current = setting_.getCurrentFrameSizeInfo();
    const auto size = current ? current->getSize_100mm() : nullptr;
    // Without a size the front counts as 0 by 0, but the margins are still added, unlike in
    // calcFrameOuterSize.
    return size ? calcFrameActualSize(*size) : calcFrameActualSize(Size100mm(0, 0));
}

Size GWFrameSizeCalculator::calcFrameActualSize(const Size100mm& front) const {
    // The fold line area widens each margin only while fold lines are in use.
    const int32_t a = setting_.hasFoldLine() ? setting_.getFoldLineAreaLength_100mm() : 0;
    const int32_t m = sideAndFold() + a;
    return Size(front.width() + 2 * m, front.height() + 2 * m);
}

int32_t totalFrameWidthOfRow(const GWFrameInfoList& frames, int32_t row) {
    int32_t total = 0;
    for (const auto& frame : frames) {
        if (frame->getRow() == row) {
            total += frame->getWidth_100mm();
        }
    }
    return total;
}

int32_t totalFrameHeightOfColumn(const GWFrameInfoList& frames, int32_t column) {
    int32_t total = 0;
    for (const auto& frame : frames) {
        if (frame->getColumn() == column) {
            total += frame->getHeight_100mm();
        }
    }
    return total;
}

} // namespace qmk::model

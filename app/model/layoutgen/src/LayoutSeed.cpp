/*
 * Turns a grid of rows, columns, margins and gaps into slot rectangles on the paper.
 * createSlotInfos reads these values from the seed's own accessors, divides the space equally and
 * places the slots through calcSlotPosition. The order of the result matters, since images are
 * assigned to slots in that order.
 */
#include "LayoutSeed.h"

namespace qmk::model {

Size LayoutSeed::calcPrintableAreaSize(const Size& paper, const LayoutMargin* overSize) {
    if (overSize == nullptr) {
        return Size(paper.getWidth(), paper.getHeight());
    }
    return Size(paper.getWidth() + overSize->left + overSize->right,
                paper.getHeight() + overSize->top + overSize->bottom);
}

Point LayoutSeed::calcSlotPosition(int overSizeLeft, int overSizeTop, int column, int row,
                                   int marginLeft, int marginTop, int slotWidth, int slotHeight,
                                   int horizontalGap, int verticalGap) {
    // Column 2 with slot width 6000, gap 500, margin 1000 and an oversize of 300 starts at 6500 *
    // 2 + 1000 - 300 = 13700. Subtracting the oversize puts the origin back at the paper's corner.
    return Point((slotWidth + horizontalGap) * column + marginLeft - overSizeLeft,
                 marginTop - overSizeTop + (slotHeight + verticalGap) * row);
}

// Takes the rectangle as relative to a paper that starts at 0. Margins are not clamped, so a
// rectangle past the edge gives a negative one.
LayoutMargin LayoutSeed::marginsInPaper(const Rect& rect, const Size& paper) {
    return LayoutMargin{rect.getLeft(), rect.getTop(),
                        paper.getWidth() - (rect.getLeft() + rect.getWidth()),
                        paper.getHeight() - (rect.getTop() + rect.getHeight())};
}

std::vector<std::shared_ptr<Rect>> LayoutSeed::createSlotInfos(const LayoutMargin* overSize) const {
    const Size area = calcPrintableAreaSize(paperSize(), overSize);
    const LayoutMargin m = margin();
    const int rows = static_cast<int>(row());
    const int cols = static_cast<int>(col());
    const int hg = horizontalGap();
    const int vg = verticalGap();
    std::vector<std::shared_ptr<Rect>> rects;
    // Must come before the divisions below.
    if (rows <= 0 || cols <= 0) {
        return rects;
    }
    // Width 21000, margins of 500 each, 3 columns and gaps of 200 give (21000 - 1400) / 3 = 6533;
    // the remainder of 1 stays unused at the right.
    int width = (area.getWidth() - (m.right + m.left + (cols - 1) * hg)) / cols;
    int height = (area.getHeight() - (m.bottom + m.top + (rows - 1) * vg)) / rows;
    // Margins and gaps larger than the area give slots of size 0, not negative ones.
    width = width < 0 ? 0 : width;
    height = height < 0 ? 0 : height;
    const int osLeft = overSize != nullptr ? overSize->left : 0;
    const int osTop = overSize != nullptr ? overSize->top : 0;
    rects.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    if (!isRotate90Angle()) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const Point p =
                    calcSlotPosition(osLeft, osTop, c, r, m.left, m.top, width, height, hg, vg);
                rects.push_back(Rect::create(p.getX(), p.getY(), width, height));
            }
        }
    } else {
        // For a rotated page the slots run up each column, from the left column to the right. With
        // 2 rows the order is column 0 row 1, column 0 row 0, column 1 row 1, which reads row by
        // row once the sheet is turned clockwise.
        for (int c = 0; c < cols; ++c) {
            for (int k = 0; k < rows; ++k) {
                const Point p = calcSlotPosition(osLeft, osTop, c, rows - 1 - k, m.left, m.top,
                                                 width, height, hg, vg);
                rects.push_back(Rect::create(p.getX(), p.getY(), width, height));
            }
        }
    }
    return rects;
}

} // namespace qmk::model

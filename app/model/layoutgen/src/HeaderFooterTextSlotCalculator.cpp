/*
 * Computes the band of paper that a header or footer takes, and what is left of a page area once
 * that band is cut off. The text settings and the paper's proportions decide whether the band runs
 * along a horizontal or a vertical edge; the 90-degree state then picks the vertical edge for the
 * header. calculateIfNeeded stores the band in slotRect_ and calcLayoutRect cuts by that stored
 * band, so the first has to succeed before the second is used. Placing and cutting must agree on
 * the edges: a change to one needs the matching change to the other.
 */
#include "qmk/layoutgen/HeaderFooterTextSlotCalculator.h"

#include "qmk/common/RectUtil.h"
#include "qmk/layout/IRotate90AngleCalculator.h"

#include <algorithm>
#include <cmath>

namespace qmk::model {

// The settings and the rotation calculator are held as plain pointers, so both must outlive this
// object. The given margin stays in force until a setter sees a changed rectangle.
HeaderFooterTextSlotCalculator::HeaderFooterTextSlotCalculator(
    const ITextSettingAccessor& text, const IRotate90AngleCalculator* rotate90,
    LayoutOrientation orientation, const Rect& paper, const Rect& printable,
    LayoutPosition position, const LayoutMargin& margin)
    : FixedLayoutTextSlotCalculator(position)
    , slotRect_(0, 0, 0, 0)
    , orientation_(orientation)
    , paperRect_(paper)
    , printableRect_(printable)
    , text_(&text)
    , rotate90_(rotate90)
    , margin_(margin) {}

// On false, out and slotRect_ keep their former values, so callers must test the result before
// they read out.
bool HeaderFooterTextSlotCalculator::calculateIfNeeded(Rect& out) const {
    if (text_ == nullptr) {
        return false;
    }
    const bool shown = position() == kLayoutPositionFooter ? text_->isDisplayPrintFooter()
                                                           : text_->isDisplayPrintHeader();
    if (!shown) {
        return false;
    }
    slotRect_ = calcRect(paperRect_, printableRect_, orientation_, position(), margin_);
    out = slotRect_;
    return true;
}

// Ignores the display switches and does not store its result, so it does not prepare
// calcLayoutRect.
Rect HeaderFooterTextSlotCalculator::calculate() const {
    return calcRect(paperRect_, printableRect_, orientation_, position(), margin_);
}

SlotContentRotate HeaderFooterTextSlotCalculator::getSlotContentRotate() const {
    if (isHeaderFooterPositionHorizontal()) {
        return 0;
    }
    // 3 goes with a header on the left edge and 1 with a header on the right edge, the same choice
    // that calcRect makes.
    return isRotate90Angle() ? 3 : 1;
}

bool HeaderFooterTextSlotCalculator::isRotate90Angle() const {
    return rotate90_ != nullptr && rotate90_->isActualRotate90Angle();
}

// Goes by the sides of the paper, not by orientation_. A 29700 x 21000 sheet with the long edge
// chosen is horizontal, and so is a 21000 x 29700 sheet with the short edge. A square sheet counts
// as not landscape.
bool HeaderFooterTextSlotCalculator::isHeaderFooterPositionHorizontal() const {
    const HeaderFooterPositionID p = currentHeaderFooterPosistion();
    const bool landscape = paperRect_.getHeight() < paperRect_.getWidth();
    return (p == HeaderFooterPositionLongEdge && landscape) ||
           (p == HeaderFooterPositionShortEdge && !landscape);
}

HeaderFooterPositionID HeaderFooterTextSlotCalculator::currentHeaderFooterPosistion() const {
    return text_ != nullptr ? text_->currentHeaderFooterPosition() : HeaderFooterPositionLongEdge;
}

// An equal rectangle changes nothing, which preserves a margin given to the constructor. slotRect_
// is not recomputed here, so calculateIfNeeded has to run again after a change.
void HeaderFooterTextSlotCalculator::setPaperSize(const Rect& paper) {
    if (!(paperRect_ == paper)) {
        paperRect_ = paper;
        margin_ = printableMargin(paperRect_, printableRect_);
    }
}

void HeaderFooterTextSlotCalculator::setPrintableRect(const Rect& printable) {
    if (!(printableRect_ == printable)) {
        printableRect_ = printable;
        margin_ = printableMargin(paperRect_, printableRect_);
    }
}

LayoutMargin HeaderFooterTextSlotCalculator::printableMargin(const Rect& paper,
                                                             const Rect& printable) {
    LayoutMargin m{printable.getLeft() - paper.getLeft(), printable.getTop() - paper.getTop(),
                   paper.getRight() - printable.getRight(),
                   paper.getBottom() - printable.getBottom()};
    // A printable area that reaches past the paper would give negative margins. Paper from 0 to
    // 21000 and printable from -300 to 20700 give left 0 and right 300.
    m.left = std::max(0, m.left);
    m.top = std::max(0, m.top);
    m.right = std::max(0, m.right);
    m.bottom = std::max(0, m.bottom);
    return m;
}

int HeaderFooterTextSlotCalculator::calcSlotHeight(int length) const {
    if (text_ == nullptr) {
        return 0;
    }
    const TextSlotTypeID type =
        position() == kLayoutPositionHeader ? kTextSlotHeader : kTextSlotFooter;
    const double h = static_cast<double>(text_->getTextInputSlotLineHeight(length, type));
    const double n = static_cast<double>(text_->getTextInputSlotLineCount());
    // The extra 0.2 of a line is added once per band, not per line: 2 lines of height 350 give 2.2
    // * 350 = 770.
    return static_cast<int>(std::lround((n + 0.2) * h));
}

Rect HeaderFooterTextSlotCalculator::calcRect(const Rect& paper, const Rect& printable,
                                              LayoutOrientation orientation,
                                              LayoutPosition position,
                                              const LayoutMargin& margin) const {
    // Clipping keeps the edges that the bands are placed against on the sheet when the printable
    // area is larger than the paper.
    const Rect area = common::RectUtil::getIntersect(paper, printable);
    if (orientation != LayoutOrientationPortrait && orientation != LayoutOrientationLandscape) {
        return Rect(0, 0, 0, 0);
    }
    if (isHeaderFooterPositionHorizontal()) {
        return calcRectAtHorizontalTopHeader(paper, area, position, margin);
    }
    if (isRotate90Angle()) {
        return calcRectAtVerticalLeftHeader(paper, area, position, margin);
    }
    return calcRectAtVerticalRightHeader(paper, area, position, margin);
}

Rect HeaderFooterTextSlotCalculator::calcRectAtHorizontalTopHeader(
    const Rect& paper, const Rect& area, LayoutPosition position,
    const LayoutMargin& margin) const {
    // The length comes first because the line height is asked for that length. Margins wider than
    // the paper give 0 instead of a negative length.
    const int32_t length = std::max(0, paper.getWidth() - margin.left - margin.right);
    const int32_t thickness = calcSlotHeight(length);
    int32_t top = 0;
    if (position == kLayoutPositionHeader) {
        top = area.getTop();
    } else if (position == kLayoutPositionFooter) {
        // The footer is measured back from the bottom: an area with top 300 and height 29100 and a
        // band of 770 give 300 + 29100 - 770 = 28630.
        top = area.getTop() + area.getHeight() - thickness;
    }
    return Rect(margin.left, top, length, thickness);
}

Rect HeaderFooterTextSlotCalculator::calcRectAtVerticalLeftHeader(
    const Rect& paper, const Rect& area, LayoutPosition position,
    const LayoutMargin& margin) const {
    const int32_t length = std::max(0, paper.getHeight() - margin.top - margin.bottom);
    const int32_t thickness = calcSlotHeight(length);
    int32_t left = 0;
    if (position == kLayoutPositionHeader) {
        left = area.getLeft();
    } else if (position == kLayoutPositionFooter) {
        left = area.getLeft() + area.getWidth() - thickness;
    }
    // The text runs along the height of the paper here, so thickness is the width of the rectangle
    // and length its height.
    return Rect(left, margin.top, thickness, length);
}

// Mirrors the left-header case: the header sits at the right edge and the footer at the left.
Rect HeaderFooterTextSlotCalculator::calcRectAtVerticalRightHeader(
    const Rect& paper, const Rect& area, LayoutPosition position,
    const LayoutMargin& margin) const {
    const int32_t length = std::max(0, paper.getHeight() - margin.top - margin.bottom);
    const int32_t thickness = calcSlotHeight(length);
    int32_t left = 0;
    if (position == kLayoutPositionHeader) {
        left = area.getLeft() + area.getWidth() - thickness;
    } else if (position == kLayoutPositionFooter) {
        left = area.getLeft();
    }
    return Rect(left, margin.top, thickness, length);
}

Rect HeaderFooterTextSlotCalculator::calcLayoutRect(const Rect& area) const {
    return isRotate90Angle() ? calcLayoutRectAtAngle270(area) : calcLayoutRectAtAngle0(area);
}

namespace {

// Moves the near edge to edge and keeps the far edge where it was.
Rect cutLeft(const Rect& area, int32_t left) {
    return Rect(left, area.getTop(), area.getRight() - left, area.getHeight());
}

// Works as cutLeft does, for the top edge: an area from 300 to 29400 cut at 1070 keeps its bottom
// and becomes 28330 high.
Rect cutTop(const Rect& area, int32_t top) {
    return Rect(area.getLeft(), top, area.getWidth(), area.getBottom() - top);
}

} // namespace

// Cuts for the case where a vertical header is on the right: the header shortens the area at its
// right side and the footer moves its left side. A position that is neither header nor footer
// leaves the area whole.
Rect HeaderFooterTextSlotCalculator::calcLayoutRectAtAngle0(const Rect& area) const {
    const Rect& s = slotRect_;
    const bool horizontal = isHeaderFooterPositionHorizontal();
    if (position() == kLayoutPositionFooter) {
        if (horizontal) {
            return Rect(area.getLeft(), area.getTop(), area.getWidth(), s.getTop() - area.getTop());
        }
        return cutLeft(area, s.getLeft() + s.getWidth());
    }
    if (position() == kLayoutPositionHeader) {
        if (horizontal) {
            return cutTop(area, s.getTop() + s.getHeight());
        }
        return Rect(area.getLeft(), area.getTop(), s.getLeft() - area.getLeft(), area.getHeight());
    }
    return area;
}

// Differs from the angle 0 case only for vertical bands, where header and footer swap sides;
// horizontal bands are cut the same way.
Rect HeaderFooterTextSlotCalculator::calcLayoutRectAtAngle270(const Rect& area) const {
    const Rect& s = slotRect_;
    const bool horizontal = isHeaderFooterPositionHorizontal();
    if (position() == kLayoutPositionFooter) {
        if (horizontal) {
            return Rect(area.getLeft(), area.getTop(), area.getWidth(), s.getTop() - area.getTop());
        }
        return Rect(area.getLeft(), area.getTop(), s.getLeft() - area.getLeft(), area.getHeight());
    }
    if (position() == kLayoutPositionHeader) {
        if (horizontal) {
            return cutTop(area, s.getTop() + s.getHeight());
        }
        return cutLeft(area, s.getLeft() + s.getWidth());
    }
    return area;
}

Rect HeaderFooterTextSlotCalculator::calcAvailableArea(
    const std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>>& calcs,
    const Rect& printable) {
    if (printable.getWidth() == 0 || printable.getHeight() == 0) {
        return Rect(0, 0, 0, 0);
    }
    Rect area = printable;
    // Each calculator gets the area its predecessors left, so the cuts of header and footer add
    // up. Null entries are skipped.
    for (const auto& calc : calcs) {
        if (calc) {
            area = calc->availableArea(area);
        }
    }
    return area;
}

} // namespace qmk::model

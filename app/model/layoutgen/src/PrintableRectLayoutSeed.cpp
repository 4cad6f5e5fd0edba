/*
 * Raises the margins of the wrapped seed to at least the unprintable border, unless the print is
 * borderless, and limits the reported free space to the part of each margin that can be printed
 * on. The constructor decides once whether top and bottom must match, and margin() follows that
 * decision.
 */
#include "PrintableRectLayoutSeed.h"

#include <algorithm>

namespace qmk::model {

PrintableRectLayoutSeed::PrintableRectLayoutSeed(std::shared_ptr<LayoutSeed> seed,
                                                 bool isRotate90Angle, const Rect& printable,
                                                 bool borderless, bool rollFit)
    : LayoutSeedDecorator(std::move(seed), isRotate90Angle)
    , printableRect_(printable)
    , borderless_(borderless)
    , rollFit_(rollFit)
    , useSameVerticalMargin_(true) {
    // The base has wrapped the seed by now, so paperSize() can be read. With paper height 29700
    // and printable height 28900, a top of 500 leaves 300 below and the margins are made equal; a
    // top of 300 leaves 500 below and they stay separate.
    if (rollFit_ && !borderless_) {
        // Equal top and bottom only when the roll's bottom margin is not
        // larger than its top margin.
        useSameVerticalMargin_ =
            paperSize().getHeight() <= printableRect_.getHeight() + 2 * printableRect_.getTop();
    }
}

LayoutMargin PrintableRectLayoutSeed::calcPrintableRectMargin() const {
    return marginsInPaper(printableRect_, paperSize());
}

LayoutMargin PrintableRectLayoutSeed::margin() const {
    const LayoutMargin m = LayoutSeedDecorator::margin();
    if (borderless_) {
        return m;
    }
    const LayoutMargin pr = calcPrintableRectMargin();
    LayoutMargin result;
    // The widest of all four values goes to both sides, which keeps the slots centred
    // horizontally.
    result.left = std::max({m.left, pr.left, m.right, pr.right});
    result.right = result.left;
    result.top = std::max(m.top, pr.top);
    result.bottom = std::max(m.bottom, pr.bottom);
    if (useSameVerticalMargin()) {
        result.top = result.bottom = std::max(result.top, result.bottom);
    }
    return result;
}

LayoutSeed::WhiteSpace PrintableRectLayoutSeed::whiteSpace() const {
    const WhiteSpace iw = LayoutSeedDecorator::whiteSpace();
    const LayoutMargin pr = calcPrintableRectMargin();
    const LayoutMargin m = margin();
    // A margin of 1000 with 400 unprintable leaves 600, or less if the wrapped seed already
    // reports less.
    return WhiteSpace{std::min(m.left - pr.left, iw.left), std::min(m.top - pr.top, iw.top),
                      std::min(m.right - pr.right, iw.right),
                      std::min(m.bottom - pr.bottom, iw.bottom)};
}

} // namespace qmk::model

/*
 * Pairs a paper rectangle with a printable rectangle. The create overloads that take input copy
 * the rectangles into new objects, and equality and emptiness go by their values.
 */
#include "qmk/printsettings/PaperSizeInfo.h"

namespace qmk::model {

PaperSizeInfo::~PaperSizeInfo() = default;

std::shared_ptr<PaperSizeInfo> PaperSizeInfo::create() {
    return createInstance<PaperSizeInfo, PaperSizeInfoBase>();
}

std::shared_ptr<PaperSizeInfo> PaperSizeInfo::create(const PaperSizeInfo& source) {
    auto info = create();
    auto paper = source.getPaperRect();
    auto printable = source.getPrintableRect();
    // A missing rectangle stays missing here, unlike in the overload below, which puts a default
    // Rect in its place.
    info->setPaperRect(paper ? Rect::create(*paper) : nullptr);
    info->setPrintableRect(printable ? Rect::create(*printable) : nullptr);
    return info;
}

std::shared_ptr<PaperSizeInfo> PaperSizeInfo::create(const Size* paperSize,
                                                     const Rect* printableRect) {
    auto info = create();
    // The paper starts at the origin: a size of 21000 x 29700 gives Rect(0, 0, 21000, 29700).
    info->setPaperRect(paperSize ? Rect::create(0, 0, paperSize->getWidth(), paperSize->getHeight())
                                 : Rect::create());
    info->setPrintableRect(printableRect ? Rect::create(*printableRect) : Rect::create());
    return info;
}

namespace {

bool sameRect(const std::shared_ptr<Rect>& a, const std::shared_ptr<Rect>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b;
}

} // namespace

bool PaperSizeInfo::operator==(const PaperSizeInfo& other) const {
    return sameRect(getPaperRect(), other.getPaperRect()) &&
           sameRect(getPrintableRect(), other.getPrintableRect());
}

bool PaperSizeInfo::isEmpty() const {
    const auto paper = getPaperRect();
    const auto printable = getPrintableRect();
    // One missing or empty rectangle is enough to make the whole record empty.
    return !paper || !printable || paper->isEmpty() || printable->isEmpty();
}

} // namespace qmk::model

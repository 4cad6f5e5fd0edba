// An undo snapshot of a page list: the current page and selection and, per
// page, the state of every image slot.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qmk::model {

struct ImageSlotMemento {
    Rect rect;
    bool hasRect = false;
    bool isAspectRatioFixed = true;
    bool isInscribed = false;
    ImageRotate initialRotate = 0;
    ImageRotate rotate = 0;
    // The proportion a resize keeps, as it was: a rotated slot keeps the
    // turned one, which its rectangle alone does not tell.
    double aspectRatio = 0.0;
    // The image's trim rectangle in image pixels, when the slot shows an image
    // item that has one.
    bool hasTrimRect = false;
    Rect trimRect_px;
    bool isOrdered = false;
    bool isPrintTarget = true;
    std::shared_ptr<ImageIDSet> imageIDSet;
};

struct LayoutPageMemento {
    std::vector<ImageSlotMemento> slots;
};

class LayoutInfoMemento {
public:
    int currentPageIndex = -1;
    std::vector<size_t> currentSlotIndexes;
    bool isMultiImageSlotSelectMode = false;

    LayoutPageMemento& addPageMemento() { return pages_.emplace_back(); }
    size_t numOfPages() const { return pages_.size(); }
    const LayoutPageMemento& getPageMemento(size_t index) const { return pages_.at(index); }

private:
    std::vector<LayoutPageMemento> pages_;
};

} // namespace qmk::model

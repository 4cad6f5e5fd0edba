// Chooses the slot sorter of a page.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/layout/ILayoutSlotSorter.h"

#include <memory>

namespace qmk::model {

class IRotate90AngleCalculator;
class ImageTextSlotRectCalculator;

// The sorter for a page: the turned one when the page is turned and a
// photo-information calculator is given, the plain one otherwise.
class AutoArrangeLayoutSlotsFactory {
public:
    static std::unique_ptr<ILayoutSlotSorter> create(const Margin& margin, bool reorder,
                                                     const IRotate90AngleCalculator* rotate90,
                                                     const ImageTextSlotRectCalculator* photoInfo);
};

} // namespace qmk::model

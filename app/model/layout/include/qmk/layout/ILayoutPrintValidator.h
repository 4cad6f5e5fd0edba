// What the print validation reads of the layout document to decide which of
// its pages can be printed.
#pragma once

#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qmk::model {

class Rect;
class RegistrationMarks;

class ILayoutPrintValidator {
public:
    virtual ~ILayoutPrintValidator() = default;

    virtual TypeID layoutCategoryType() const = 0;
    virtual uint32_t getTotalPageCount() const = 0;
    // 0xFFFFFFFF without a current page.
    virtual uint32_t currentLayoutPageIndex() const = 0;
    virtual bool isApplyBorderlessPrint() const = 0;
    // Empty before a paper size is known.
    virtual Rect paperRect_100mm() const = 0;
    // May be null.
    virtual std::shared_ptr<Rect> getPrintableRect() const = 0;
    virtual std::shared_ptr<ImageSlotInfo> getCurrentImageSlot() const = 0;
    virtual ImageSlotList getImageSlotsAtPageIndex(size_t index) const = 0;
    virtual bool getIsBlackBlankArea() const = 0;
    virtual bool getIsUsingRegistrationMarks() const = 0;
    virtual std::shared_ptr<RegistrationMarks> getRegistrationMarks() const = 0;
};

} // namespace qmk::model

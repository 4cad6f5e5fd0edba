// Changes of the layout settings of the current page and slot: alignments,
// position type, fixed aspect ratio, orientation and the page options.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class CenterAlignment;
class MarginAlignment;
class PositionType;

class ILayoutSettingModifier {
public:
    virtual ~ILayoutSettingModifier() = default;

    // Each of the four answers whether the value was taken.
    virtual bool
    changeCurrentMarginAlignment(const std::shared_ptr<MarginAlignment>& alignment) = 0;
    virtual bool
    changeCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment) = 0;
    virtual bool changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type) = 0;
    virtual bool changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) = 0;
    virtual void changeLayoutOrientation(LayoutOrientation orientation) = 0;
    virtual void updateIsBlackBlankArea(bool black) = 0;
    virtual void updateIsApplyingAllPages(bool all) = 0;
    virtual void updateIsApplyingAllImages(bool all) = 0;
    virtual void synchronizePrintSetting() = 0;
};

} // namespace qmk::model

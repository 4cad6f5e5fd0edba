// Changes the settings of the current layout: alignments, position type,
// fixed aspect ratio, orientation, the black blank area and applying to all
// pages; a taken alignment, position or ratio makes the favourite custom.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class CenterAlignment;
class IFavoriteModifier;
class ILayoutSettingModifier;
class MarginAlignment;
class PositionType;
} // namespace qmk::model

namespace qmk::service {

class LayoutSettingUpdateService {
public:
    // None is owned.
    LayoutSettingUpdateService(model::IModelRelationManager& relationManager,
                               model::ILayoutSettingModifier& setting,
                               model::IFavoriteModifier& favorite);

    // The favourite hears of these three only when the layout took the value.
    void changeCurrentMarginAlignment(const std::shared_ptr<model::MarginAlignment>& alignment);
    void changeCurrentImagePositionType(const std::shared_ptr<model::PositionType>& type);
    void changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed);
    void changeCurrentCenterAlignment(const std::shared_ptr<model::CenterAlignment>& alignment);
    void changeLayoutOrientation(model::LayoutOrientation orientation);
    void updateIsBlackBlankArea(bool black);
    void updateIsApplyingAllPages(bool all);

private:
    model::IModelRelationManager& relationManager_;
    model::ILayoutSettingModifier& setting_;
    model::IFavoriteModifier& favorite_;
};

} // namespace qmk::service

// The layout settings' part of a favourite: only the user's choices are
// stored; what the print settings decide is taken from them again on restore.
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/layout/PositionType.h"

#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/userdata/LayoutFavoriteData.h"

namespace qmk::model {

namespace {

// Stores id and name, though the restore finds items by id alone. A null item leaves the record
// untouched, and the restore checks the record with isValid().
template <typename Item, typename Record> void writeChoice(const Item& item, Record& record) {
    if (item) {
        record.id = item->getId();
        record.name = item->getName();
    }
}

// Gives an empty pointer for an empty list, so callers can test the result or pass it on.
template <typename List> auto firstOf(const List& list) {
    return list.empty() ? nullptr : list.front();
}

} // namespace

void LayoutSetting::serializeFavorite(favorite::LayoutSettingData& data,
                                      bool switchAlignment) const {
    data.isApplyingAllPages = getIsApplyingAllPages();
    data.isApplyingAllImages = getIsApplyingAllImages();

    auto margin = getCurrentMarginAlignment();
    auto center = getCurrentCenterAlignment();
    // Gallery wrap stores the alignment as shown unless its page preview is
    // turned by 90 degrees.
    const bool switchRuleApplies =
        getLayoutCategoryType() != kCategoryGalleryWrap ||
        (getCurrentPreviewTypeID() == 1 && printSetting_ && printSetting_->isRotate90Angle());
    // The exchange happens when switchAlignment is false. Centre id 2 is stored as centre 3 with
    // margin 2, and centre id 3 as centre 2 with margin 3; the current margin is replaced in both
    // cases. Ids 0 and 1 are stored unchanged. Only local copies change, so the live setting keeps
    // its alignment.
    if (switchRuleApplies && !switchAlignment && center) {
        if (center->getId() == 2) {
            center = getCenterAlignment(3);
            margin = getMarginAlignment(2);
        } else if (center->getId() == 3) {
            center = getCenterAlignment(2);
            margin = getMarginAlignment(3);
        }
    }
    writeChoice(margin, data.currentMarginAlignment);
    writeChoice(center, data.currentCenterAlignment);
    writeChoice(getCurrentImagePositionType(), data.currentImagePositionType);

    data.isBlackBlankArea = getIsBlackBlankArea();
    // Stored for comparison: the restore reports a difference from the printer's ability but does
    // not take this value over.
    data.canBorderlessLayout = getCanBorderlessLayout();
    data.isBorderlessLayout = getIsBorderlessLayout();
}

void LayoutSetting::deserializeToDefault() {
    setIsApplyingAllImages(false);
    setIsApplyingAllPages(true);
    setIsBlackBlankArea(false);
    // An empty list leaves the current choice in place instead of setting null. The borderless
    // state is not reset here.
    if (auto first = firstOf(getMarginAlignments())) {
        setCurrentMarginAlignment(first);
    }
    if (auto first = firstOf(getCenterAlignments())) {
        setCurrentCenterAlignment(first);
    }
    if (auto first = firstOf(getImagePositionTypes())) {
        setCurrentImagePositionType(first);
    }
}

bool LayoutSetting::deserializeFavorite(const favorite::LayoutSettingData& data,
                                        bool centerAlignmentExpected) {
    // Paper, borderless possibility, roll paper and category of the printer now.
    synchronizeAll();
    setIsApplyingAllPages(data.isApplyingAllPages);
    setIsApplyingAllImages(data.isApplyingAllImages);
    setIsBlackBlankArea(data.isBlackBlankArea);

    // A favourite saved as borderless on a printer that allowed it, restored where it is not
    // allowed, gives false here. The restore still continues with the remaining choices.
    bool ok = data.canBorderlessLayout == getCanBorderlessLayout() &&
              !(!getCanBorderlessLayout() && data.isBorderlessLayout);
    // With roll paper the print settings decided the borderless state.
    if (!getHasRollType()) {
        setIsBorderlessLayout(data.isBorderlessLayout && getCanBorderlessLayout());
    }

    const auto& margin = data.currentMarginAlignment;
    auto marginItem = margin.isValid() ? getMarginAlignment(margin.id) : nullptr;
    // An invalid record or unknown id falls back to the first entry, and the result reports that
    // the favourite was not fully restored.
    if (!marginItem) {
        marginItem = firstOf(getMarginAlignments());
        ok = false;
    }
    setCurrentMarginAlignment(marginItem);

    // Runs before the position type is checked, so the centre alignment is restored even if the
    // method then returns early.
    const bool center = deserializeFavoriteCurrentCenterAlignment(data, centerAlignmentExpected);

    const auto& position = data.currentImagePositionType;
    auto positionItem = position.isValid() ? getImagePositionType(position.id) : nullptr;
    if (!positionItem) {
        setCurrentImagePositionType(firstOf(getImagePositionTypes()));
        return false;
    }
    setCurrentImagePositionType(positionItem);
    return ok && center;
}

bool LayoutSetting::deserializeFavoriteCurrentCenterAlignment(
    const favorite::LayoutSettingData& data, bool centerAlignmentExpected) {
    const auto& center = data.currentCenterAlignment;
    if (auto item = center.isValid() ? getCenterAlignment(center.id) : nullptr) {
        setCurrentCenterAlignment(item);
        return true;
    }
    setCurrentCenterAlignment(firstOf(getCenterAlignments()));
    // A missing centre alignment counts as a failure only when the caller expected one; the first
    // entry is used either way.
    return !centerAlignmentExpected;
}

} // namespace qmk::model

// The settings of the layout that belong to no single page: apply-to-all
// options, alignment and position choices, blank-area colour, borderless
// state, paper, roll-paper and rotation facts taken from the print settings,
// the largest custom paper size, the category and its preset layouts, the
// registration marks and the images currently shown.
#pragma once

#include "qmk/layout/LayoutSettingBase.h"
#include "qmk/printjob/IPrinterMarksObserver.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {

class IImageRootAccessor;
class ILayoutCategoryAccessor;
class IPrintSettingAccessor;
class Image;
class ImageIDSet;

namespace favorite {
struct LayoutSettingData;
} // namespace favorite

class LayoutSetting : public LayoutSettingBase, public IPrinterMarksObserver {
public:
    // Builds the three choice lists and makes their first items current.
    static std::shared_ptr<LayoutSetting> create();

    // The accessors are not owned.
    void initializeAtStartup(const IImageRootAccessor* imageRoot,
                             const IPrintSettingAccessor* printSetting,
                             const ILayoutCategoryAccessor* category,
                             const std::shared_ptr<PrinterMarks>& printerMarks);

    void synchronizeAll();
    void synchronizeImageRoot();
    void synchronizePrintSetting();
    void synchronizeLayoutCategory();
    void synchronizePrinterMarks();
    void printerMarksUpdated() override { synchronizePrinterMarks(); }

    // A change of the choice comes back as the effective value, which is off
    // while slot operations are not available.
    void setFromObserverIsUsingRegistrationMarks(bool value, Observer* originator) override;
    void updateIsUsingRegistrationMarks(Observer* originator);

    // ---- category defaults and presets
    void toDefault();
    PresetLayoutType getDefaultPresetLayoutType() const;
    std::shared_ptr<LayoutTypeInfo> getDefaultPresetLayoutTypeInfo() const;
    std::shared_ptr<LayoutTypeInfo>
    getRegisteredPresetLayoutTypeInfo(PresetLayoutType preset) const;

    // ---- lookups
    std::shared_ptr<MarginAlignment> getMarginAlignment(MarginAlignmentID id) const;
    std::shared_ptr<CenterAlignment> getCenterAlignment(CenterAlignmentID id) const;
    std::shared_ptr<PositionType> getImagePositionType(PositionTypeID id) const;
    void setCurrentMarginAlignmentById(MarginAlignmentID id);
    // Leaves "centre" (1) as the previous alignment when the user moved
    // between the two single-axis centrings.
    void setCurrentCenterAlignmentById(CenterAlignmentID id);

    // ---- favourites
    // Writes the user's choices; the setting itself is not changed. Unless
    // switchAlignment is set, a one-axis centring is written swapped with its
    // margin alignment (in gallery wrap only on a turned page preview).
    void serializeFavorite(favorite::LayoutSettingData& data, bool switchAlignment) const;
    // The state without a favourite: all pages, not all images, white blank
    // area and the first item of each choice list.
    void deserializeToDefault();
    // Takes over what fits the current printer and lists and falls back to
    // the first list item for the rest; false when anything did not fit.
    // centerAlignmentExpected: the record is of a version that stores one.
    bool deserializeFavorite(const favorite::LayoutSettingData& data, bool centerAlignmentExpected);
    // A missing or unknown centre alignment falls back to the first one and
    // counts as a failure only when one was expected.
    bool deserializeFavoriteCurrentCenterAlignment(const favorite::LayoutSettingData& data,
                                                   bool centerAlignmentExpected);

    // ---- queries
    ImageSlotApplyingMode getApplyingMode() const;
    // A borderless standard or arrange layout allows no slot operations.
    bool isAvailableSlotOperation() const;
    Size getCustomPaperSizeMax_100mm() const;
    Size getSlotSizeMax_100mm() const;
    bool getIsApplyBorderlessPrint() const {
        return getCanBorderlessLayout() && getIsBorderlessLayout();
    }
    bool isGalleryWrap() const { return getLayoutCategoryType() == kCategoryGalleryWrap; }
    std::vector<std::shared_ptr<Image>> getImages() const { return images_; }
    std::vector<std::shared_ptr<ImageIDSet>> getAllImageIDSets() const;
    bool getIsRollFit() const { return rollFit_; }
    bool getIsRotate90Angle() const { return rotate90_; }
    bool getHasRollType() const { return hasRollType_; }
    bool getIsBasedOnImageSize() const { return basedOnImageSize_; }
    bool getIsEnableApplyingAllPages() const { return enableApplyingAllPages_; }
    bool getIsEnableApplyingAllImages() const { return enableApplyingAllImages_; }
    void setIsEnableApplyingAllPages(bool enable) { enableApplyingAllPages_ = enable; }
    void setIsEnableApplyingAllImages(bool enable) { enableApplyingAllImages_ = enable; }
    // The user's choice, kept while the effective value reads off.
    bool getRegistrationMarksChoice() const { return registrationMarksChoice_; }

protected:
    void initialize() override;
    void onIsBorderlessLayoutChanged() override;
    void onCanBorderlessLayoutChanged() override;
    void onLayoutCategoryTypeChanged() override;

private:
    void initializeImagePositionType();
    void initializeMarginAlignments();
    void initializeCenterAlignments();

    bool enableApplyingAllPages_ = false;
    bool enableApplyingAllImages_ = false;
    bool rollFit_ = false;
    bool rotate90_ = false;
    bool registrationMarksChoice_ = false;
    bool hasRollType_ = false;
    bool basedOnImageSize_ = false;
    std::vector<std::shared_ptr<Image>> images_;
    const IImageRootAccessor* imageRoot_ = nullptr;
    const IPrintSettingAccessor* printSetting_ = nullptr;
    const ILayoutCategoryAccessor* category_ = nullptr;
};

} // namespace qmk::model

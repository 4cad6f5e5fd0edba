// The states the print settings derive from their stored properties: the
// fit-to-roll mode and the aspect ratio it is given, whether the layout is
// sized from the image, whether the page may be turned by 90 degrees, the
// DRP state that follows CRP, and the reads of clear coat and print quality.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <dp/PrintSettingEnums.h>

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class ClearCoatInfo;
class PrintQualityInfo;
class PrintSettingCustomSizeEditor;
class PrintSettingPaperSourceEditor;

class PrintSettingDerivedStateEditor {
public:
    // All three outlive the editor.
    PrintSettingDerivedStateEditor(PrintSettingContext& context,
                                   const PrintSettingCustomSizeEditor& customSizes,
                                   const PrintSettingPaperSourceEditor& paperSources)
        : context_(context)
        , customSizes_(customSizes)
        , paperSources_(paperSources) {}

    // ---- fit to roll
    // The fit-to-roll status is other than not available.
    bool isRollFitSupported() const;
    // The manager's fit-roll mode: on exactly in the standard category.
    MQTResult updateFitRollMode();
    // Gives the manager the aspect ratio of the current slot's image (turned
    // with the slot), or resets it without one.
    MQTResult updateFitRollAspectRatio();
    // Standard category with fit to roll.
    bool isBasedOnImageSize() const;
    // ... and a square layout paper.
    bool isBasedOnSquareImageSize() const;

    // ---- rotation by 90 degrees
    bool canRotate90AngleAtCurrentSetting() const;
    void updateCanRotate90Angle();

    // ---- CRP and DRP
    // DRP follows CRP: enabled only while CRP is enabled and in use.
    void updateDrpStatus();
    bool useCRP() const;
    bool isDRPAvairable() const;
    // Store and announce even the stored value.
    void changeUsingCrpState(SelectionStateID state);
    void changeUsingDrpState(SelectionStateID state);

    // ---- clear coat
    std::shared_ptr<ClearCoatInfo> getCurrentClearCoat() const;
    std::shared_ptr<ClearCoatInfo> getClearCoat(int32_t index) const;
    // -1 when none.
    int32_t findIndexOfClearCoatId(dp::ClearCoat id) const;
    // Enabled, with the clear coat "all" current.
    bool useClearCoat() const;
    // Enabled, with "all but white" current.
    bool isCurrentClearCoatExceptionWhite() const;

    // ---- print quality
    std::shared_ptr<PrintQualityInfo> currentPrintQualityInfo() const;
    std::shared_ptr<PrintQualityInfo> getPrintQuality(int32_t index) const;
    // Empty for a quality the printer does not list.
    std::string getPrintQualityName(int32_t qualityId) const;
    int32_t getPrintQualityInfoIndex(dp::PrintQuality id) const;

private:
    PrintSettingContext& context_;
    const PrintSettingCustomSizeEditor& customSizes_;
    const PrintSettingPaperSourceEditor& paperSources_;
};

} // namespace qmk::model

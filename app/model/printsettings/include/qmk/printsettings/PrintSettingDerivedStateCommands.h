// The states the print settings derive: fit to roll and its aspect ratio,
// sizing from the image, the turn by 90 degrees, DRP after CRP, clear coat
// and print quality; done by its PrintSettingDerivedStateEditor. The model
// answers the colour model's clear-coat question here.
#pragma once

#include "qmk/color/IClearCoatInfoProvider.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/printsettings/PrintSettingCommandHost.h"
#include "qmk/vocabulary/MQTResult.h"

#include <dp/PrintSettingEnums.h>

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class PrintSettingDerivedStateEditor;

class PrintSettingDerivedStateCommands : public virtual IPrintSettingAccessor,
                                         public virtual IPrintSettingModifier,
                                         public virtual IClearCoatInfoProvider {
public:
    // Both outlive the commands; the editor may be built after them.
    PrintSettingDerivedStateCommands(IPrintSettingCommandHost& host,
                                     PrintSettingDerivedStateEditor& derivedStates)
        : host_(host)
        , derivedStates_(derivedStates) {}

    // ---- fit to roll
    bool isRollFitSupported() const;
    MQTResult updateFitRollMode();
    MQTResult updateFitRollAspectRatio();
    bool isBasedOnImageSize() const override;
    bool isBasedOnSquareImageSize() const override;

    // ---- rotation by 90 degrees
    bool canRotate90AngleAtCurrentSetting() const;
    void updateCanRotate90Angle();

    // ---- CRP and DRP
    void updateDrpStatus();
    bool useCRP() const override;
    bool isDRPAvairable() const override;
    void changeUsingCrpState(SelectionStateID state) override;
    void changeUsingDrpState(SelectionStateID state) override;

    // ---- clear coat
    std::shared_ptr<ClearCoatInfo> getCurrentClearCoat() const override;
    std::shared_ptr<ClearCoatInfo> getClearCoat(int32_t index) const;
    int32_t findIndexOfClearCoatId(dp::ClearCoat id) const;
    bool useClearCoat() const override;
    bool isCurrentClearCoatExceptionWhite() const override;

    // ---- print quality
    std::shared_ptr<PrintQualityInfo> currentPrintQualityInfo() const override;
    std::shared_ptr<PrintQualityInfo> getPrintQuality(int32_t index) const;
    std::string getPrintQualityName(int32_t qualityId) const;
    int32_t getPrintQualityInfoIndex(dp::PrintQuality id) const;

private:
    IPrintSettingCommandHost& host_;
    PrintSettingDerivedStateEditor& derivedStates_;
};

} // namespace qmk::model

// Whether the pages of a layout type can be added, and changing the current
// layout type.
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegisterLayoutInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

#include "qmk/common/ValueSaver.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/LayoutFavoriteEditor.h"
#include "qmk/layout/LayoutInfoCreator.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printsettings/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <optional>

namespace qmk::model {

void Layout::setCustomLayoutApplying(bool applying) {
    customLayoutApplying_ = applying;
}

void Layout::setRegisteredLayoutApplying(bool applying) {
    registeredLayoutApplying_ = applying;
}

bool Layout::canAddPageLayout(const std::shared_ptr<LayoutTypeInfo>& type) const {
    auto setting = getSetting();
    auto info = getCurrentLayoutInfo();
    if ((setting && setting->getIsBorderlessLayout()) || !info || !info->canAddPage(1)) {
        return false;
    }
    return !type || isSamePaperOrient(type);
}

bool Layout::isSamePaperOrient(const std::shared_ptr<LayoutTypeInfo>& type) const {
    if (!type) {
        return true;
    }
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return false;
    }
    LayoutOrientation orientation = LayoutOrientationNone;
    if (type->isFixedLayout()) {
        orientation = presetPageOrientation(type->getPresetLayoutType());
    } else if (type->isUserSettingLayout()) {
        auto registered = getRegisterLayoutInfo();
        auto setting =
            registered ? registered->getRegisteredLayoutSetting(type->getLayoutID()) : nullptr;
        if (!setting) {
            return false;
        }
        orientation = setting->getOrientation();
    }
    return info->getPaperOrient() == orientation;
}

bool Layout::isSheetLyingAcross() const {
    const auto setting = getSetting();
    const auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    const auto rect = paper ? paper->getPaperRect() : nullptr;
    return rect && rect->getWidth() > rect->getHeight() && !setting->getIsRotate90Angle();
}

LayoutOrientation Layout::presetPageOrientation(PresetLayoutType preset) const {
    const LayoutOrientation pattern = presetLayoutOrientation(preset);
    const bool oriented =
        pattern == LayoutOrientationPortrait || pattern == LayoutOrientationLandscape;
    return oriented && isSheetLyingAcross() ? LayoutOrientationPortrait : pattern;
}

bool Layout::changeCurrentLayoutType(const std::shared_ptr<LayoutTypeInfo>& type, bool apply) {
    if (favorites_.isApplying() || customLayoutApplying_ || type == getCurrentLayoutTypeInfo()) {
        return true;
    }
    std::optional<common::ValueSaver<bool>> registeredGuard;
    if (type && type->isUserSettingLayout()) {
        if (!setupRegisteredLayout(type->getLayoutID())) {
            return false;
        }
        // The printer now has the layout's paper: the print-setting changes
        // that follow are the layout's own.
        registeredGuard.emplace(registeredLayoutApplying_, true);
    }
    if (!apply) {
        // Only recorded: the pages stay.
        recordCurrentLayoutType(type);
        if (type) {
            forgetCustomLayoutTypeUnless(type);
        }
    } else {
        setCurrentLayoutTypeInfo(type);
        if (isBasedOnImageSize()) {
            fitCurrentSlotToPrintableRect();
        }
    }
    return true;
}

bool Layout::setupRegisteredLayout(const std::string& layoutID) {
    std::string paperSizeID;
    bool rollFit = false;
    if (!context_.registeredPrinter || !validateLayout(layoutID, &paperSizeID, &rollFit)) {
        return false;
    }
    const std::string remembered = context_.registeredPrinter->getCurrentPaperSizeID();
    context_.registeredPrinter->setRegisteredPaperSize(paperSizeID);
    bool ok = true;
    if (!isApplyBorderlessPrint()) {
        if (context_.registeredPrinter->isRollFitSupported() &&
            context_.registeredPrinter->isCurrentInputBinRollPaper()) {
            ok = context_.registeredPrinter->setIsRollFit(rollFit);
        } else {
            ok = !rollFit;
        }
        if (!ok) {
            context_.registeredPrinter->setRegisteredPaperSize(remembered);
        }
    }
    if (auto setting = getSetting()) {
        setting->synchronizePrintSetting();
    }
    return ok;
}

} // namespace qmk::model

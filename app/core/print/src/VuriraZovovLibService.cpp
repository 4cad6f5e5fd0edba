/*
 * Sends chosen values of the print setting to the printer library and then reads the library's
 * state back into the same print setting. A caller names the values by a list of identifiers;
 * makePrintSettings turns the list into one set, which doSync hands over in a single call. With a
 * relation manager the exchange runs as one of its model operations, without one it runs directly.
 */
#include "qmk/core/print/VuriraZovovLibService.h"

#include "dp/print/PrinterManager.h"
#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/DpPrintSettingManager.h"
#include "qmk/printsettings/DpPrintSettingMarginBorderlessLevel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"

namespace qmk::service {

VuriraZovovLibService::VuriraZovovLibService(model::PrintSetting& printSetting,
                                             const model::OtherSettingData& otherSettingData)
    : VuriraZovovLibService(nullptr, printSetting, otherSettingData) {}

VuriraZovovLibService::VuriraZovovLibService(model::IModelRelationManager* relationManager,
                                             model::PrintSetting& printSetting,
                                             const model::OtherSettingData& otherSettingData)
    : relationManager_(relationManager)
    , printSetting_(printSetting)
    , otherSettingData_(otherSettingData) {}

// The lambda captures the pointer and not the list, so the list has to stay alive until the
// operation has run. Without a manager the result is Success even when the library refused a
// value.
MQTResult VuriraZovovLibService::sync(const dp::print::PrintSettingID* ids) {
    if (relationManager_ != nullptr) {
        return relationManager_->operateModel([this, ids] {
            doSync(ids);
            return MQTResult::Success;
        });
    }
    doSync(ids);
    return MQTResult::Success;
}

MQTResult VuriraZovovLibService::doSync(const dp::print::PrintSettingID* ids) {
    // Collected before the read-back, which writes into the same print setting the values are
    // taken from.
    const dp::print::AllPrintSetting settings = makePrintSettings(ids);
    // A refused value does not stop the others; the read-back below brings
    // back what the library holds.
    static_cast<void>(dp::print::PrinterManager::instance().setPrintSettings(settings, true));
    model::DpPrintSettingManager().fetchAll(printSetting_);
    return MQTResult::Success;
}

// A value the print setting lacks stays unset in the result, so the set can be smaller than the
// list.
dp::print::AllPrintSetting
VuriraZovovLibService::makePrintSettings(const dp::print::PrintSettingID* ids) const {
    dp::print::AllPrintSetting settings;
    // The list carries no length: the first identifier above kLastPrintSettingID ends it, and
    // whatever stands behind that is not read. A null list gives an empty set.
    for (const dp::print::PrintSettingID* id = ids;
         id != nullptr && static_cast<int32_t>(*id) <= kLastPrintSettingID; ++id) {
        addPrintSettingID(settings, *id);
    }
    return settings;
}

void VuriraZovovLibService::addPrintSettingID(dp::print::AllPrintSetting& settings,
                                              dp::print::PrintSettingID id) const {
    using dp::print::PrintSettingID;
    switch (id) {
    case PrintSettingID::PaperSize: {
        const auto paper = printSetting_.currentPaperSizeData();
        if (!paper) {
            return;
        }
        if (paper->getIsCustom()) {
            // A custom paper goes out under the shared custom id instead of its own, so its
            // dimensions travel as a separate value, left unset when the paper has none.
            settings.setPaperSizeID(model::PrintSettingUtility::getCustomPaperID());
            if (const auto size = paper->getFixedFormPaperSize_100mm()) {
                settings.setCustomPaperSize({static_cast<unsigned int>(size->width()),
                                             static_cast<unsigned int>(size->height())});
            }
        } else {
            settings.setPaperSizeID(paper->getId());
        }
        return;
    }
    case PrintSettingID::BorderlessPrint:
        settings.setBorderlessPrint(printSetting_.isBorderlessPrint() ? dp::BorderlessPrint::On
                                                                      : dp::BorderlessPrint::Off);
        return;
    case PrintSettingID::FitRoll:
        // One identifier fills two values here, the switch and its mode.
        settings.setIsFitRoll(printSetting_.isFitRoll());
        settings.setFitRollMode(printSetting_.getIsAspectRatioFitRollMode());
        return;
    case PrintSettingID::MarginBorderlessLevel:
        // The print setting holds the current level until the configuration
        // keeps it beside the other settings.
        settings.setMarginBorderlessLevel(
            model::DpPrintSettingMarginBorderlessLevel::toDpMarginBorderlessLevel(
                printSetting_.getMarginBorderlessLevel()));
        return;
    case PrintSettingID::Rotate90Angle:
        settings.setIsRotate90Angle(printSetting_.isRotate90Angle());
        return;
    case PrintSettingID::ClearCoat:
        if (const auto clearCoat = printSetting_.getCurrentClearCoat()) {
            settings.setClearCoatID(clearCoat->getId());
        }
        return;
    // An identifier without a case adds nothing, and the loop goes on to the next one.
    default:
        return;
    }
}

} // namespace qmk::service

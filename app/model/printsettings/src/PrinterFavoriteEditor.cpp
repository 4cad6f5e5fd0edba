// The printer model in favourites and the return to the defaults.
#include "qmk/printsettings/PrinterFavoriteEditor.h"

#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrinterChangeEditor.h"
#include "qmk/printsettings/PrinterContext.h"
#include "qmk/printsettings/PrinterInfo.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <algorithm>
#include <cstdint>

namespace qmk::model {

// Without a current printer the favourite's printer record is left as the caller passed it, and
// the settings are still written if there are any.
MQTResult PrinterFavoriteEditor::serializeFavorite(favorite::FavoriteInfoData& data) const {
    if (const auto current = context_.currentPrinter()) {
        data.printerInfo = favorite::PrinterInfoData(
            current->getName(), current->getSerialNo(), current->getPortName(),
            static_cast<int32_t>(current->getPortType()), current->getLocationId(),
            current->getNicIndex());
    }
    PrintSetting* setting = context_.printSetting();
    return setting ? setting->serializeFavorite(data.printSetting) : MQTResult::Success;
}

bool PrinterFavoriteEditor::canDeserializeFavorite(const favorite::FavoriteInfoData& data) const {
    const bool isCollab = data.isCollabRelationFavorite();
    // A collab favourite skips these validity tests, but it still needs a registered printer that
    // matches and a setting that accepts it.
    if (!isCollab && (!data.printerInfo.isValid() || !data.printSetting.isValid() ||
                      !data.colorManagement.isValid())) {
        return false;
    }
    const int32_t index = change_.getRegisteredPrinterIndexByFavoriteData(data.printerInfo);
    PrintSetting* setting = context_.printSetting();
    return index >= 0 && setting &&
           setting->canDeserializeFavorite(isCollab, index, data.colorManagement.currentColorMode,
                                           data.printSetting);
}

// First of three steps: this, deserializeFavorite, then postDeserializeFavorite. The flag raised
// here makes changeCurrentPrinter and changeCurrentPaperSizeIndex return without acting until the
// last step lowers it.
void PrinterFavoriteEditor::preDeserializeFavorite() {
    context_.isDeserializingFavorite = true;
    if (PrintSetting* setting = context_.printSetting()) {
        setting->preDeserializeFavorite();
    }
}

MQTResult PrinterFavoriteEditor::deserializeFavorite(const favorite::FavoriteInfoData& data) {
    const bool isCollab = data.isCollabRelationFavorite();
    if (!isCollab && !data.printerInfo.isValid()) {
        return MQTResult::FavoriteNotApplied;
    }
    const int32_t index = change_.getRegisteredPrinterIndexByFavoriteData(data.printerInfo);
    if (index < 0) {
        return MQTResult::FavoriteNotApplied;
    }
    // The record is fetched before the registry is touched, so a null record or missing setting
    // ends the call with the current printer unchanged.
    const auto printer = change_.getRegisteredPrinter(index);
    PrintSetting* setting = context_.printSetting();
    if (!printer || !setting ||
        !change_.changeCurrentPrinterIndex(static_cast<uint32_t>(index), nullptr)) {
        return MQTResult::FavoriteNotApplied;
    }
    // The registry index was moved above; the model is set to the same printer before the
    // favourite's settings are applied.
    context_.model->setCurrentPrinter(printer);
    const favorite::ColorModeData colorMode = data.colorManagement.currentColorMode;
    // Both flags are lowered first, so results of an earlier favourite are not seen while this one
    // is being applied.
    context_.rollPaperWidthChangeApplyFavorite = false;
    context_.borderlessChangeApplyFavorite = false;
    // The earlier width and borderless state are read after the printer switch and just before the
    // favourite is applied, so the flags below tell what changed across that step alone.
    const int32_t widthBefore = setting->getRollPaperWidth();
    const bool borderlessBefore = setting->isBorderlessPrint();
    const MQTResult result = setting->deserializeFavorite(isCollab, colorMode, data.printSetting);
    const int32_t widthAfter = setting->getRollPaperWidth();
    context_.rollPaperWidthBeforeCurrentPrinterChange =
        widthAfter > 0 ? static_cast<uint32_t>(widthAfter) : 0;
    // A width of 24 before and 36 after raises the flag; 24 and 24 leaves it down. The comparison
    // is made whatever result deserializeFavorite gave.
    context_.rollPaperWidthChangeApplyFavorite = widthAfter != widthBefore;
    context_.borderlessChangeApplyFavorite = setting->isBorderlessPrint() != borderlessBefore;
    return result;
}

void PrinterFavoriteEditor::postDeserializeFavorite() {
    PrintSetting* setting = context_.printSetting();
    if (context_.currentPrinter() && setting) {
        setting->postDeserializeFavorite();
    }
    // Lowered last, so changes triggered by the setting's own post step are still ignored. It is
    // also lowered when that step is skipped; otherwise later printer changes would have no
    // effect.
    context_.isDeserializingFavorite = false;
}

void PrinterFavoriteEditor::deserializeToDefault() {
    if (change_.getNumOfRegisteredPrinters() == 0) {
        return;
    }
    // An existing current printer is kept and only its settings are reset; the block below runs
    // when there is none.
    if (!context_.currentPrinter()) {
        int32_t index = 0;
        if (context_.defaultCurrentPrinterInfoData) {
            // A default printer that is no longer registered gives -1, which max turns into 0, the
            // first printer.
            index = std::max(change_.getRegisteredPrinterIndexByFavoriteData(
                                 *context_.defaultCurrentPrinterInfoData),
                             0);
        }
        bool switched = change_.changeCurrentPrinterIndex(static_cast<uint32_t>(index), nullptr);
        // If the registry refuses the default, for example index 3, the first printer is tried
        // once. With index 0 there is nothing else to try.
        if (!switched && index != 0) {
            index = 0;
            switched = change_.changeCurrentPrinterIndex(0, nullptr);
        }
        if (!switched) {
            return;
        }
        context_.model->setCurrentPrinter(change_.getRegisteredPrinter(index));
    }
    PrintSetting* setting = context_.printSetting();
    if (!setting) {
        return;
    }
    setting->initializeToDefault();
    setting->updatePrintHeadWay();
    // Must follow the reset, so that the width recorded is the default one.
    change_.recordRollPaperWidth();
}

} // namespace qmk::model

/*
 * Runs print setting changes as model operations and reports to the relation manager whether each
 * was taken. Most methods pass one value to the printer modifier and turn its bool into Success or
 * Nothing. Changes of media, paper source or input bin also bring the roll paper layout or the
 * monochrome tone into line within the same operation. The CRP and DRP states are the exception,
 * going directly to the print setting.
 */
#include "qmk/core/print/PrintSettingUpdateService.h"

#include "qmk/color/ICorrectionSettingsModifier.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/printsettings/IPrinterModifier.h"

namespace qmk::service {

namespace {

// Nothing tells the relation manager that the modifier did not take the value.
MQTResult takenOrRefused(bool taken) {
    return taken ? MQTResult::Success : MQTResult::Nothing;
}

} // namespace

void PrintSettingUpdateService::operate(const model::ModelOperation& operation) {
    relationManager_.operateModel(operation);
}

void PrintSettingUpdateService::changeCurrentPaperSettings(
    const std::shared_ptr<model::MediaTypeData>& mediaType, const std::string& paperSourceId,
    const std::shared_ptr<model::RollPaperInfo>& roll, RollPaperUpdateService& rollPaper,
    LayoutSlotModifyService* slots) {
    operate([&] {
        // A refused change ends the operation before the roll fit and tone update, which would
        // otherwise run on unchanged paper.
        if (!printer_.changeCurrentPaperSettings(mediaType, paperSourceId, roll)) {
            return MQTResult::Nothing;
        }
        // Comes after the paper change because the fit reads the roll width then in force; outside
        // the nesting category it does nothing.
        rollPaper.applyNestingRollPaperSize(slots, {});
        corrections_.updateMonochromeTone();
        return MQTResult::Success;
    });
}

void PrintSettingUpdateService::changeCurrentMediaType(
    const std::shared_ptr<model::MediaTypeData>& mediaType) {
    operate([&] {
        if (!printer_.changeCurrentMediaType(mediaType)) {
            return MQTResult::Nothing;
        }
        corrections_.updateMonochromeTone();
        return MQTResult::Success;
    });
}

void PrintSettingUpdateService::changeCurrentPaperSizeIndex(int32_t index) {
    // The modifier's own result is returned as it is, and the null pointer says that the caller
    // has no use for a changed flag.
    operate([&] { return printer_.changeCurrentPaperSizeIndex(index, nullptr); });
}

void PrintSettingUpdateService::changeCurrentInputBinIndex(int32_t index,
                                                           RollPaperUpdateService* rollPaper,
                                                           LayoutSlotModifyService* slots) {
    operate([&] {
        // The width has to be read before the bin changes, as the old value cannot be asked for
        // later. With 610 before and 914 after, the flag passed below is true and the slots may be
        // rearranged; 610 both times gives false. Without a roll paper service the 0 is never
        // compared.
        const int32_t widthBefore = rollPaper ? rollPaper->currentRollPaperWidth() : 0;
        if (!printer_.changeCurrentInputBinIndex(index)) {
            return MQTResult::Nothing;
        }
        if (rollPaper) {
            rollPaper->afterRollPaperOptionChanged(slots, rollPaper->currentRollPaperWidth() !=
                                                              widthBefore);
        }
        return MQTResult::Success;
    });
}

void PrintSettingUpdateService::changeIsFitRoll(bool fitRoll) {
    operate([&] { return takenOrRefused(printer_.changeIsFitRoll(fitRoll)); });
}

MQTResult PrintSettingUpdateService::updateCustomPaperSizes(
    const std::vector<std::shared_ptr<model::PaperSizeData>>& sizes, bool* changed) {
    // Filled from inside the lambda, since operate returns nothing and the caller still needs the
    // modifier's answer.
    MQTResult answer = MQTResult::Success;
    // The operation itself succeeds: the sizes are in use whether or not
    // their file was written.
    operate([&] {
        answer = printer_.updateCustomPaperSizes(sizes, changed);
        return MQTResult::Success;
    });
    return answer;
}

void PrintSettingUpdateService::changeCustomPrintQualityIndex(int32_t index, bool custom) {
    operate([&] { return takenOrRefused(printer_.changeCurrentPrintQualityIndex(index, custom)); });
}

void PrintSettingUpdateService::changeCurrentClearCoatIndex(int32_t index) {
    operate([&] { return takenOrRefused(printer_.changeCurrentClearCoatIndex(index)); });
}

void PrintSettingUpdateService::changeCurrentRotate90Angle(bool rotate) {
    operate([&] { return takenOrRefused(printer_.changeCurrentRotate90Angle(rotate)); });
}

void PrintSettingUpdateService::changeCurrentPrintPurposeIndex(int32_t index) {
    operate([&] { return takenOrRefused(printer_.changeCurrentPrintPurposeIndex(index)); });
}

void PrintSettingUpdateService::changeUsingCRPState(model::SelectionStateID state) {
    printSetting_.changeUsingCrpState(state);
}

void PrintSettingUpdateService::changeUsingDRPState(model::SelectionStateID state) {
    // State 1 for DRP also puts CRP in state 1, and does so first, so DRP never enters it ahead of
    // CRP here. Other states leave CRP as it was.
    if (state == model::SelectionStateID{1}) {
        printSetting_.changeUsingCrpState(model::SelectionStateID{1});
    }
    printSetting_.changeUsingDrpState(state);
}

} // namespace qmk::service

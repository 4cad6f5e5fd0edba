// Changes one print setting of the current printer (media type, paper,
// paper source, fit to roll, custom paper sizes, quality, clear coat,
// rotation, print purpose, CRP and DRP) as one model operation each. A
// refusal of the printer model ends the operation with 1 and runs nothing
// after it; nothing is reported to the caller.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class ICorrectionSettingsModifier;
class IPrintSettingModifier;
class IPrinterModifier;
} // namespace qmk::model

namespace qmk::service {

class LayoutSlotModifyService;
class RollPaperUpdateService;

class PrintSettingUpdateService {
public:
    PrintSettingUpdateService(model::IModelRelationManager& relationManager,
                              model::IPrinterModifier& printer,
                              model::ICorrectionSettingsModifier& corrections,
                              model::IPrintSettingModifier& printSetting)
        : relationManager_(relationManager)
        , printer_(printer)
        , corrections_(corrections)
        , printSetting_(printSetting) {}

    // Taken: the nesting paper follows the roll, then the monochrome tone.
    void changeCurrentPaperSettings(const std::shared_ptr<model::MediaTypeData>& mediaType,
                                    const std::string& paperSourceId,
                                    const std::shared_ptr<model::RollPaperInfo>& roll,
                                    RollPaperUpdateService& rollPaper,
                                    LayoutSlotModifyService* slots);
    void changeCurrentMediaType(const std::shared_ptr<model::MediaTypeData>& mediaType);
    void changeCurrentPaperSizeIndex(int32_t index);
    // Taken, with a roll paper service: in the nesting category the nesting
    // paper follows the roll of the chosen source, the slots re-arranged on
    // a roll of another width.
    void changeCurrentInputBinIndex(int32_t index, RollPaperUpdateService* rollPaper = nullptr,
                                    LayoutSlotModifyService* slots = nullptr);
    void changeIsFitRoll(bool fitRoll);
    // The model's answer: CustomPaperSizesNotSaved when the sizes are in use
    // but their file could not be written.
    MQTResult
    updateCustomPaperSizes(const std::vector<std::shared_ptr<model::PaperSizeData>>& sizes,
                           bool* changed);
    void changeCustomPrintQualityIndex(int32_t index, bool custom);
    void changeCurrentClearCoatIndex(int32_t index);
    void changeCurrentRotate90Angle(bool rotate);
    void changeCurrentPrintPurposeIndex(int32_t index);
    // No model operation of its own.
    void changeUsingCRPState(model::SelectionStateID state);
    // On turns CRP on first.
    void changeUsingDRPState(model::SelectionStateID state);

private:
    void operate(const model::ModelOperation& operation);

    model::IModelRelationManager& relationManager_;
    model::IPrinterModifier& printer_;
    model::ICorrectionSettingsModifier& corrections_;
    model::IPrintSettingModifier& printSetting_;
};

} // namespace qmk::service

// The print settings area's operation service: every change there reaches
// the models through its use-case service and then clears the undo history
// (none of them can be undone). A paper size that stays, or custom paper
// sizes that do not change, leave the history as it was.
#pragma once

#include "qmk/color/CRPMediator.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/print/BorderlessPrintSettingUpdateService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class IPrintSettingModifier;
} // namespace qmk::model

namespace qmk::application_service {

class PrintSettingOperationService {
public:
    PrintSettingOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::PrintSettingUpdateService> printSetting,
        std::unique_ptr<service::BorderlessPrintSettingUpdateService> borderless,
        std::unique_ptr<service::RollPaperUpdateService> rollPaper,
        model::IPrintSettingModifier& printSettingModifier,
        std::unique_ptr<service::SelectHistoryService> selectHistory);

    void changeIsFitRoll(bool fitRoll);
    void changeCurrentMediaType(const std::shared_ptr<model::MediaTypeData>& mediaType);
    // Chosen directly on the print setting, outside any model operation;
    // the history is cleared only when the paper size changed.
    void changeCurrentPaperSize(const std::shared_ptr<model::PaperSizeData>& paperSize);
    void updateCustomPaperSizes(const std::vector<std::shared_ptr<model::PaperSizeData>>& sizes);
    void changeCurrentInputBinIndex(int32_t index);
    void changeIsBorderlessPrint(bool borderless);
    void changeCurrentPaperSettings(const std::shared_ptr<model::MediaTypeData>& mediaType,
                                    const std::string& paperSourceId,
                                    const std::shared_ptr<model::RollPaperInfo>& roll,
                                    service::RollPaperUpdateService& rollPaper,
                                    service::LayoutSlotModifyService* slots);
    void changeRollPaperOption(const std::shared_ptr<model::RollPaperOption>& option,
                               service::LayoutSlotModifyService* slots, bool rollWidthChanged);
    void changeCurrentRotate90Angle(bool rotate);
    void changeCurrentPrintPurposeIndex(int32_t index);
    void changeCustomPrintQualityIndex(int32_t index, bool custom);
    void changeCurrentClearCoatIndex(int32_t index);
    void changeUsingCRPState(model::SelectionStateID state);
    void changeUsingDRPState(model::SelectionStateID state);
    void updateCRPSettingDatas(const std::shared_ptr<model::CRPMediator>& mediator,
                               const std::vector<std::shared_ptr<model::CRPSettingData>>& rows);
    // Changes nothing and leaves the history.
    bool isSelectHistoryPaperSize(const std::string& id) const;

private:
    // The work as one model operation, then the history cleared.
    void clearing(const std::function<void()>& work);

    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::PrintSettingUpdateService> printSetting_;
    std::unique_ptr<service::BorderlessPrintSettingUpdateService> borderless_;
    std::unique_ptr<service::RollPaperUpdateService> rollPaper_;
    model::IPrintSettingModifier& printSettingModifier_;
    std::unique_ptr<service::SelectHistoryService> selectHistory_;
};

} // namespace qmk::application_service

// The print settings area's operation service: every change there reaches
// the models through its use-case service and then clears the undo history
// (none of them can be undone). A paper size that stays, or custom paper
// sizes that do not change, leave the history as it was.
#pragma once

#include "qmk/color/CRPMediator.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/document/OperationWrapper.h"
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

class PrintSettingOperationService
    : public OperationWrapper<service::PrintSettingUpdateService, UndoPolicy::ClearAll> {
public:
    PrintSettingOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::PrintSettingUpdateService> printSetting,
        std::unique_ptr<service::BorderlessPrintSettingUpdateService> borderless,
        std::unique_ptr<service::RollPaperUpdateService> rollPaper,
        model::IPrintSettingModifier& printSettingModifier,
        std::unique_ptr<service::SelectHistoryService> selectHistory);

    template <class... Args> auto changeIsFitRoll(Args&&... args) {
        return this->run(
            [&](auto& service) { return service.changeIsFitRoll(std::forward<Args>(args)...); });
    }
    template <class... Args> auto changeCurrentMediaType(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentMediaType(std::forward<Args>(args)...);
        });
    }
    // Chosen directly on the print setting, outside any model operation;
    // the history is cleared only when the paper size changed.
    void changeCurrentPaperSize(const std::shared_ptr<model::PaperSizeData>& paperSize);
    // Outside any model operation too: the history is cleared only when the
    // sizes changed.
    MQTResult
    updateCustomPaperSizes(const std::vector<std::shared_ptr<model::PaperSizeData>>& sizes);
    template <class... Args> auto changeCurrentInputBinIndex(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentInputBinIndex(std::forward<Args>(args)...);
        });
    }
    // Through the borderless service, as one operation by the same policy.
    void changeIsBorderlessPrint(bool borderless);
    // (mediaType, paperSourceId, roll, rollPaper, slots)
    template <class... Args> auto changeCurrentPaperSettings(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentPaperSettings(std::forward<Args>(args)...);
        });
    }
    // Through the roll paper service, as one operation by the same policy.
    void changeRollPaperOption(const std::shared_ptr<model::RollPaperOption>& option,
                               service::LayoutSlotModifyService* slots, bool rollWidthChanged);
    template <class... Args> auto changeCurrentRotate90Angle(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentRotate90Angle(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto changeCurrentPrintPurposeIndex(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentPrintPurposeIndex(std::forward<Args>(args)...);
        });
    }
    // (int32_t index, bool custom)
    template <class... Args> auto changeCustomPrintQualityIndex(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCustomPrintQualityIndex(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto changeCurrentClearCoatIndex(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeCurrentClearCoatIndex(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto changeUsingCRPState(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeUsingCRPState(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto changeUsingDRPState(Args&&... args) {
        return this->run([&](auto& service) {
            return service.changeUsingDRPState(std::forward<Args>(args)...);
        });
    }
    // The CRP mediator's rows (none without a mediator), as one operation.
    void updateCRPSettingDatas(const std::shared_ptr<model::CRPMediator>& mediator,
                               const std::vector<std::shared_ptr<model::CRPSettingData>>& rows);
    // Changes nothing and leaves the history.
    bool isSelectHistoryPaperSize(const std::string& id) const;

private:
    std::unique_ptr<service::BorderlessPrintSettingUpdateService> borderless_;
    std::unique_ptr<service::RollPaperUpdateService> rollPaper_;
    model::IPrintSettingModifier& printSettingModifier_;
    std::unique_ptr<service::SelectHistoryService> selectHistory_;
};

} // namespace qmk::application_service

#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModel.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"

namespace qmk::view_model {

namespace {

std::string paperIdOf(const std::shared_ptr<PaperSizeDataPresentationModel>& row) {
    return row ? row->getId() : std::string();
}

} // namespace

std::shared_ptr<PatternPrintSettingsPanelPresentationModel>
PatternPrintSettingsPanelPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PatternPrintSettingsPanelPresentationModel,
                               PatternPrintSettingsPanelPresentationModelBase>(parent);
}

void PatternPrintSettingsPanelPresentationModel::onIsColorBalanceChanged() {
    // Without a colour management or a current mode the direction stays off.
    const auto colorManagement = getColorManagement();
    const auto mode = colorManagement ? colorManagement->getCurrentColorMode() : nullptr;
    setIsColorBalanceTypeEnable(mode && mode->getIsColor() && getIsColorBalance());
}

void PatternPrintSettingsPanelPresentationModel::onSelectedPaperSize() {
    const auto mediator = getMediator();
    const auto setting = getPrintSetting();
    if (!mediator || !setting) {
        return;
    }
    const int32_t index = setting->getIndexOfPaperSize(
        PaperSizeDataPresentationModel::convert(getCurrentPaperSize()));
    if (mediator) {
        if (const auto service = door::printSettingUpdateService(*mediator)) {
            service->changeCurrentPaperSizeIndex(index);
        }
    }
}

void PatternPrintSettingsPanelPresentationModel::onReset() {
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    const std::string before = paperIdOf(getCurrentPaperSize());
    if (mediator) {
        if (const auto service = door::patternPrintService(*mediator)) {
            service->reset();
        }
    }
    if (paperIdOf(getCurrentPaperSize()) != before) {
        onSelectedPaperSize();
    }
}

} // namespace qmk::view_model

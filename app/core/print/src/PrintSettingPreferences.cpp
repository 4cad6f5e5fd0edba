/*
 * Offers a narrow set of print setting changes on top of a shared PrintSetting, forwarding nearly
 * all of them unaltered. ModelPreferences builds that wrapper from a printer or from a main
 * model's printer, and leaves it empty when there is no setting to wrap.
 */
#include "qmk/core/print/PrintSettingPreferences.h"

#include "qmk/core/document/MainModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

#include <utility>

namespace qmk::model {

// The setting must not be null, because the methods below use it without a test; ModelPreferences
// keeps to this by checking first.
PrintSettingPreferences::PrintSettingPreferences(std::shared_ptr<PrintSetting> setting)
    : setting_(std::move(setting)) {}

bool PrintSettingPreferences::hasRollPaper() const {
    return setting_->hasRollPaper();
}

void PrintSettingPreferences::changeMarginBorderlessLevel(int level) {
    // The level arrives as a plain int, so it is held against both ends of the enum before the
    // cast. A value one above Level4 returns here and the current level stays.
    if (level < static_cast<int>(MarginBorderlessLevel::Level0) ||
        level > static_cast<int>(MarginBorderlessLevel::Level4)) {
        return;
    }
    setting_->changeMarginBorderlessLevel(static_cast<MarginBorderlessLevel>(level));
}

void PrintSettingPreferences::changeUseFinestPrintQuality(bool finest) {
    setting_->changeUseFinestPrintQuality(finest);
}

void PrintSettingPreferences::changePrintHeadWay(bool oneWay) {
    setting_->changePrintHeadWay(oneWay);
}

void PrintSettingPreferences::setIsUseEasyPrintSettings(bool easy) {
    setting_->setIsUseEasyPrintSettings(easy);
}

void PrintSettingPreferences::setSaveInJobBox(bool save) {
    setting_->setSaveInJobBox(save);
}

void PrintSettingPreferences::setBoxNumber(int32_t number) {
    setting_->setBoxNumber(number);
}

void PrintSettingPreferences::setSavedDataName(std::string name) {
    setting_->setSavedDataName(std::move(name));
}

void PrintSettingPreferences::setPrintAfterCompleteReception(bool afterReception) {
    setting_->setPrintAfterCompleteReception(afterReception);
}

void PrintSettingPreferences::setPrintAfterCreatingDataByPage(bool byPage) {
    setting_->setPrintAfterCreatingDataByPage(byPage);
}

void PrintSettingPreferences::setCollate(bool collate) {
    setting_->setCollate(collate);
}

ModelPreferences::ModelPreferences(const std::shared_ptr<Printer>& printer) {
    // A null printer and a printer without a setting end the same way, with printSetting_ left
    // null.
    if (auto setting = printer ? printer->getPrintSetting() : nullptr) {
        printSetting_ = std::make_unique<PrintSettingPreferences>(std::move(setting));
    }
}

ModelPreferences::ModelPreferences(const MainModel& mainModel)
    : ModelPreferences(mainModel.getPrinter()) {}

} // namespace qmk::model

#include "qmk/printsettings/DpPrintSettingRollPaperOption.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

std::vector<std::pair<dp::RollMediaWidth, std::string>>
DpPrintSettingRollPaperOption::getRollPaperSizeWidth() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    if (!configuration) {
        return {};
    }
    return configuration->getRollPaperSizeWidth();
}

} // namespace qmk::model

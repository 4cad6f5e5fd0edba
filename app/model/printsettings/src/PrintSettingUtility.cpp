// The custom paper id rule of the print settings.
#include "qmk/printsettings/PrintSettingUtility.h"

namespace qmk::model {

bool PrintSettingUtility::isCustomPaper(const std::string& id) {
    return id == PAPER_SIZE_ID_CUSTOM;
}

std::string PrintSettingUtility::getCustomPaperID() {
    return PAPER_SIZE_ID_CUSTOM;
}

} // namespace qmk::model

// The paper size commands, done by the paper size list editor.
#include "qmk/printsettings/PrintSettingPaperSizeCommands.h"

#include "qmk/printsettings/DpPrintSettingPaperSize.h"
#include "qmk/printsettings/PrintSettingCommandScope.h"
#include "qmk/printsettings/PrintSettingPaperSizeListEditor.h"

namespace qmk::model {

void PrintSettingPaperSizeCommands::updateAllPaperSizes() {
    PrintSettingCommandScope scope(host_);
    paperSizes_.updateAllPaperSizes();
}

void PrintSettingPaperSizeCommands::addSelectHistoryPaperSizeIdsAtIndex(int32_t index) {
    PrintSettingCommandScope scope(host_);
    paperSizes_.addSelectHistoryPaperSizeIdsAtIndex(index);
}

void PrintSettingPaperSizeCommands::addSelectHistorySlotSizeIds(const std::string& id) {
    PrintSettingCommandScope scope(host_);
    paperSizes_.addSelectHistorySlotSizeIds(id);
}

void PrintSettingPaperSizeCommands::applySelectHistoryIds(const std::vector<std::string>& ids,
                                                          bool paperSize) {
    PrintSettingCommandScope scope(host_);
    paperSizes_.applySelectHistoryIds(ids, paperSize);
}

std::vector<std::string>
PrintSettingPaperSizeCommands::getSaveSelectHistoryIds(bool paperSize) const {
    return paperSizes_.getSaveSelectHistoryIds(paperSize);
}

std::shared_ptr<PaperSizeData> PrintSettingPaperSizeCommands::currentPaperSizeData() const {
    return paperSizes_.getCurrentPaperSize();
}

std::string PrintSettingPaperSizeCommands::currentPaperSizeId() const {
    return paperSizes_.currentPaperSizeId();
}

size_t PrintSettingPaperSizeCommands::numOfAllPaperSizes() const {
    return paperSizes_.numOfAllPaperSizes();
}

std::shared_ptr<PaperSizeData> PrintSettingPaperSizeCommands::getPaperSize(int32_t index) const {
    return paperSizes_.getPaperSize(index);
}

std::shared_ptr<PaperSizeData>
PrintSettingPaperSizeCommands::getPaperSizeByID(const std::string& id) const {
    return paperSizes_.getPaperSizeByID(id);
}

int32_t PrintSettingPaperSizeCommands::getCurrentPaperSizeIndexByID(const std::string& id) const {
    return paperSizes_.getPaperSizeIndexByID(id);
}

int32_t PrintSettingPaperSizeCommands::getPaperSizeIndexByID(const std::string& id) const {
    return paperSizes_.getPaperSizeIndexByID(id);
}

int32_t PrintSettingPaperSizeCommands::getPaperSizeIndex(const std::string& id) const {
    return paperSizes_.getPaperSizeIndex(id);
}

int32_t PrintSettingPaperSizeCommands::getIndexOfPaperSize(
    const std::shared_ptr<PaperSizeData>& size) const {
    return paperSizes_.getIndexOfPaperSize(size);
}

std::string PrintSettingPaperSizeCommands::getPaperSizeName(const std::string& id) const {
    return paperSizes_.getPaperSizeName(id);
}

std::shared_ptr<Size100mm> PrintSettingPaperSizeCommands::getDefaultPaperSize() const {
    return paperSizes_.getDefaultPaperSize();
}

bool PrintSettingPaperSizeCommands::isRecommended25mmMarginCurrentPapersize() const {
    return DpPrintSettingPaperSize::isRecommended25mmMarginCurrentPapersize();
}

std::shared_ptr<PaperSizeData>
PrintSettingPaperSizeCommands::getSlotPaperSizeByID(const std::string& id) const {
    return paperSizes_.getSlotPaperSizeByID(id);
}

bool PrintSettingPaperSizeCommands::isAvailableSlotPaperSizeData(const PaperSizeData& data) const {
    return paperSizes_.isAvailableSlotPaperSizeData(data);
}

MQTResult PrintSettingPaperSizeCommands::changeCurrentPaperSizeIndex(int32_t index, bool* changed) {
    PrintSettingCommandScope scope(host_);
    return paperSizes_.changeCurrentPaperSizeIndex(index, changed);
}

bool PrintSettingPaperSizeCommands::trySetCurrentPaperSizeByID(const std::string& id) {
    PrintSettingCommandScope scope(host_);
    return paperSizes_.trySetCurrentPaperSizeByID(id);
}

MQTResult PrintSettingPaperSizeCommands::currentPaperSizeToDefault() {
    PrintSettingCommandScope scope(host_);
    return paperSizes_.currentPaperSizeToDefault();
}

} // namespace qmk::model

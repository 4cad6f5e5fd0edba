// The custom size commands, done by the custom size editor.
#include "qmk/printsettings/PrintSettingCustomSizeCommands.h"

#include "qmk/common/Size.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/printsettings/PrintSettingCommandScope.h"
#include "qmk/printsettings/PrintSettingCustomSizeEditor.h"

namespace qmk::model {

// Offers the custom size editor's work as commands. The queries go straight to the editor and
// return its answer unchanged. The two calls that replace stored data, the size limits and the
// list of custom sizes, open a command scope on the host first and keep it until the editor is
// done.
bool PrintSettingCustomSizeCommands::canSelectPaperSize(const PaperSizeData& paper) const {
    return customSizes_.canSelectPaperSize(paper);
}

bool PrintSettingCustomSizeCommands::canSelectSlotPaperSize(const PaperSizeData& paper) const {
    return customSizes_.canSelectSlotPaperSize(paper);
}

std::pair<Range, Range> PrintSettingCustomSizeCommands::customPaperSizeRanges_100mm() const {
    return customSizes_.customPaperSizeRanges_100mm();
}

std::pair<Range, Range> PrintSettingCustomSizeCommands::slotCustomPaperSizeRanges_100mm() const {
    return customSizes_.slotCustomPaperSizeRanges_100mm();
}

Size PrintSettingCustomSizeCommands::customPaperSizeMax_100mm() const {
    return customSizes_.customPaperSizeMax_100mm();
}

// Replaces the whole set of limits. canSelectPaperSize reads them on its next call, so its answer
// for the same paper can differ afterwards.
void PrintSettingCustomSizeCommands::setCustomPaperSizeLimits_100mm(
    const CustomPaperSizeLimits& limits) {
    PrintSettingCommandScope scope(host_);
    customSizes_.setCustomPaperSizeLimits_100mm(limits);
}

std::vector<std::shared_ptr<PaperSizeData>>
PrintSettingCustomSizeCommands::cloneAllCustomPaperSizes() const {
    return customSizes_.cloneAllCustomPaperSizes();
}

// currentChanged may be null when the caller doesn't need to know whether the current paper
// changed. Without a manager the editor returns before writing it, so give it a value first.
MQTResult PrintSettingCustomSizeCommands::updateCustomPaperSizes(
    const std::vector<std::shared_ptr<PaperSizeData>>& sizes, bool* currentChanged) {
    // The scope covers the editor's comparison of the current paper before and after the update,
    // not just the update itself.
    PrintSettingCommandScope scope(host_);
    return customSizes_.updateCustomPaperSizes(sizes, currentChanged);
}

// Not const, since it draws on the id generator in the context. It sets no print setting property
// and opens no scope.
std::string PrintSettingCustomSizeCommands::generateCustomPaperSizeID() {
    return customSizes_.generateCustomPaperSizeID();
}

bool PrintSettingCustomSizeCommands::checkIsValidCustomPaperSizeName(
    const std::string& name) const {
    return customSizes_.checkIsValidCustomPaperSizeName(name);
}

PaperSizeInfo PrintSettingCustomSizeCommands::currentPaperSizeInfo() const {
    return customSizes_.currentPaperSizeInfo();
}

PaperSizeInfo PrintSettingCustomSizeCommands::currentLayoutPaperSizeInfo() const {
    return customSizes_.currentLayoutPaperSizeInfo();
}

Size PrintSettingCustomSizeCommands::paperRectSize_100mm() const {
    return customSizes_.paperRectSize_100mm();
}

Rect PrintSettingCustomSizeCommands::printableRect_100mm() const {
    return customSizes_.printableRect_100mm();
}

Rect PrintSettingCustomSizeCommands::paperRect_100mm() const {
    return customSizes_.paperRect_100mm();
}

} // namespace qmk::model

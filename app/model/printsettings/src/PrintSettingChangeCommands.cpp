// The change requests passed to the manager.
#include "qmk/printsettings/PrintSettingChangeCommands.h"

#include "qmk/common/PathUtil.h"
#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/PrintSettingCommandScope.h"

namespace qmk::model {

// Passes change requests for the print settings on to the manager, together with the model they
// apply to. Each method first opens a command scope on the host as a local, so the scope stays
// open until the manager has returned and the result is worked out. The manager pointer may be
// null and is tested before the call. Without one, the bool commands return false and leave the
// model alone. Arguments go through unchecked, so ranges and null pointers are the manager's
// concern.
bool PrintSettingChangeCommands::changeCurrentMediaType(
    const std::shared_ptr<MediaTypeData>& mediaType) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeCurrentMediaType(*context_.model, mediaType);
}

// Media type, paper size id and roll go over in one call, so the manager sees the three as one
// change and not as three changes with half-set states between them.
bool PrintSettingChangeCommands::changeCurrentPaperSettings(
    const std::shared_ptr<MediaTypeData>& mediaType, const std::string& paperSizeId,
    const std::shared_ptr<RollPaperInfo>& roll) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeCurrentPaperSettings(
                                   *context_.model, mediaType, paperSizeId, roll);
}

// Both out pointers are handed on as they came. With no manager neither is written, so a caller
// that reads them after a false result must have set them beforehand.
bool PrintSettingChangeCommands::resetCurrentPrinterInfo(bool* changed, bool* allDefault) {
    PrintSettingCommandScope scope(host_);
    return context_.manager &&
           context_.manager->resetCurrentPrinterInfo(*context_.model, changed, allDefault);
}

bool PrintSettingChangeCommands::changeCurrentInputBinIndex(int32_t index) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeCurrentInputBinIndex(*context_.model, index);
}

// The index and the custom quality flag travel together, so the manager is told in the same call
// how the index is meant.
bool PrintSettingChangeCommands::changeCurrentPrintQualityIndex(int32_t index,
                                                                bool useCustomQuality) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeCurrentPrintQualityIndex(
                                   *context_.model, index, useCustomQuality);
}

bool PrintSettingChangeCommands::changeUseFinestPrintQuality(bool flag) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeUseFinestPrintQuality(*context_.model, flag);
}

// The image root and the printable are lent by reference for the length of the call, and nothing
// here keeps them.
bool PrintSettingChangeCommands::updatePrintBitInfo(IImageRootAccessor& imageRoot,
                                                    IPrintable& printable) {
    PrintSettingCommandScope scope(host_);
    return context_.manager &&
           context_.manager->updatePrintBitInfo(*context_.model, imageRoot, printable);
}

// The index is not compared with the list of rolls here; a negative or too large one reaches the
// manager as it is.
bool PrintSettingChangeCommands::changeCurrentRollPaperIndex(int32_t index) {
    PrintSettingCommandScope scope(host_);
    return context_.manager &&
           context_.manager->changeCurrentRollPaperIndex(*context_.model, index);
}

bool PrintSettingChangeCommands::changeRollPaperOption(
    const std::shared_ptr<RollPaperOption>& option) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeRollPaperOption(*context_.model, option);
}

bool PrintSettingChangeCommands::changeCurrentBorderless(bool flag) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeCurrentBorderless(*context_.model, flag);
}

bool PrintSettingChangeCommands::changeCurrentFitRoll(bool flag) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeCurrentFitRoll(*context_.model, flag);
}

// Goes to the manager's changeBorderlessPrintForceON; the name differs, but flag and result pass
// through unaltered.
bool PrintSettingChangeCommands::updateBorderlessPrintForceON(bool flag) {
    PrintSettingCommandScope scope(host_);
    return context_.manager &&
           context_.manager->changeBorderlessPrintForceON(*context_.model, flag);
}

bool PrintSettingChangeCommands::changeCurrentClearCoatIndex(int32_t index) {
    PrintSettingCommandScope scope(host_);
    return context_.manager &&
           context_.manager->changeCurrentClearCoatIndex(*context_.model, index);
}

bool PrintSettingChangeCommands::changeCurrentColorMode(ColorModeID mode) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeCurrentColorMode(*context_.model, mode);
}

bool PrintSettingChangeCommands::changeCurrentRotate90Angle(bool flag) {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->changeCurrentRotate90Angle(*context_.model, flag);
}

bool PrintSettingChangeCommands::changeCurrentPrintPurposeIndex(int32_t index) {
    PrintSettingCommandScope scope(host_);
    return context_.manager &&
           context_.manager->changeCurrentPrintPurposeIndex(*context_.model, index);
}

// Answers with an MQTResult instead of a bool, which separates two cases the other commands merge:
// no manager gives Success, and a manager that returns false gives Nothing.
MQTResult PrintSettingChangeCommands::applyNestingRollPaperSize(const Size100mm& size) {
    PrintSettingCommandScope scope(host_);
    // This test has to stand before the call, because the return below uses the manager without a
    // check of its own.
    if (!context_.manager) {
        return MQTResult::Success;
    }
    return context_.manager->applyNestingRollPaperSize(*context_.model, size) ? MQTResult::Success
                                                                              : MQTResult::Nothing;
}

// False means either that there is no manager or that the manager's own fetch returned false; the
// caller can't tell which.
bool PrintSettingChangeCommands::fetchAll() {
    PrintSettingCommandScope scope(host_);
    return context_.manager && context_.manager->fetchAll(*context_.model);
}

// The manager writes the profile's path into a local string, and only its last component is
// returned. An empty string stands for no manager as well as for a failed fetch.
std::string PrintSettingChangeCommands::currentMediaProfileFileName() {
    PrintSettingCommandScope scope(host_);
    std::string path;
    // The null test comes first, so the fetch is skipped without a manager. If the fetch fails,
    // whatever it left in path is dropped.
    if (!context_.manager || !context_.manager->fetchCurrentIccProfile(*context_.model, path)) {
        return std::string();
    }
    return PathUtil::getLastPathComponent(path);
}

} // namespace qmk::model

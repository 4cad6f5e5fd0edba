/*
 * Passes the questions that other models ask about the printer straight on to the printer model
 * and returns its answers unchanged. It keeps no state besides a reference, so the printer must
 * outlive the accessor and each answer reflects the printer at the time of the call.
 */
#include "qmk/mediator/PrinterModelAccessor.h"

#include "qmk/printsettings/Printer.h"

namespace qmk::model {

bool PrinterModelAccessor::isNestingSupported() const {
    return printer_.isNestingSupported();
}

uint32_t PrinterModelAccessor::getNumOfRegisteredPrinters() const {
    return printer_.getNumOfRegisteredPrinters();
}

bool PrinterModelAccessor::printerProfiles(std::vector<std::shared_ptr<ProfileData>>& profiles,
                                           std::string& mediaProfileFileName) const {
    // Both outputs are emptied before the refusal, so a caller that reuses its variables does not
    // go on with profiles from an earlier call.
    profiles.clear();
    mediaProfileFileName.clear();
    return false;
}

std::string PrinterModelAccessor::getCurrentPaperSizeID() const {
    return printer_.getCurrentPaperSizeID();
}

void PrinterModelAccessor::setRegisteredPaperSize(const std::string& paperSizeID) {
    printer_.setRegisteredPaperSize(paperSizeID);
}

bool PrinterModelAccessor::isAvailablePaperSize(const std::string& paperSizeID) const {
    return printer_.isAvailablePaperSize(paperSizeID);
}

bool PrinterModelAccessor::isRollFitSupported() const {
    return printer_.isRollFitSupported();
}

bool PrinterModelAccessor::isRollFit() const {
    return printer_.isRollFit();
}

bool PrinterModelAccessor::setIsRollFit(bool rollFit) {
    return printer_.setIsRollFit(rollFit);
}

bool PrinterModelAccessor::isCurrentInputBinRollPaper() const {
    return printer_.isCurrentInputBinRollPaper();
}

} // namespace qmk::model

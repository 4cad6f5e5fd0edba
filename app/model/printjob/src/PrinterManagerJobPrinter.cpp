/*
 * Passes print job settings on to a dp::print::PrinterManager and reads facts about the current
 * printer from it. The setters hand over the value and return the manager's own answer unchanged.
 * The queries ask for the current printer anew on each call and keep nothing, so their answers
 * follow a change of printer; each has a defined answer for the case that none is selected.
 */
#include "qmk/printjob/PrinterManagerJobPrinter.h"

#include "dp/PrintSettingStatus.h"
#include "dp/print/PrinterManager.h"
#include "dp/setting/BorderlessPrintSettingData.h"
#include "dp/setting/PaperDimensionSettingData.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

PrinterManagerJobPrinter::PrinterManagerJobPrinter(dp::print::PrinterManager& printers)
    : printers_(printers) {}

bool PrinterManagerJobPrinter::hasCurrentPrinter() const {
    return printers_.currentPrinter() != nullptr;
}

bool PrinterManagerJobPrinter::isCommonICCProfile(const std::string& fileName) const {
    return printers_.isCommonICCProfile(fileName);
}

bool PrinterManagerJobPrinter::setPrintColorModeIntent(dp::PrintColorModeIntent value) {
    return printers_.setPrintColorModeIntent(value);
}

bool PrinterManagerJobPrinter::setGrayscaleThroughMode(dp::GrayscaleThroughMode value) {
    return printers_.setGrayscaleThroughMode(value);
}

bool PrinterManagerJobPrinter::setJobCopies(uint16_t value) {
    return printers_.setJobCopies(value);
}

bool PrinterManagerJobPrinter::setJobExecutionMode(dp::JobExecutionMode value) {
    return printers_.setJobExecutionMode(value);
}

bool PrinterManagerJobPrinter::setJobExecutionTiming(dp::JobExecutionTiming value) {
    return printers_.setJobExecutionTiming(value);
}

bool PrinterManagerJobPrinter::setJobCollatePrintMode(bool value) {
    return printers_.setJobCollatePrintMode(value);
}

bool PrinterManagerJobPrinter::setJobCreatePerPage(bool value) {
    return printers_.setJobCreatePerPage(value);
}

bool PrinterManagerJobPrinter::setBoxNumber(uint16_t value) {
    return printers_.setBoxNumber(value);
}

bool PrinterManagerJobPrinter::setJobName(const std::string& value) {
    return printers_.setJobName(value);
}

// 0 means that there is no current printer, so check the result before dividing by it.
uint32_t PrinterManagerJobPrinter::resolutionByPrintQuality() const {
    // Held in a local, so that the null check and the use concern the same printer even if the
    // current one changes.
    const auto printer = printers_.currentPrinter();
    return printer ? printer->resolutionByPrintQuality() : 0;
}

// On false, without a current printer, width and height keep the caller's values.
bool PrinterManagerJobPrinter::paperSize(int32_t& width, int32_t& height) const {
    const auto printer = printers_.currentPrinter();
    if (!printer) {
        return false;
    }
    const auto size = printer->paperSizeSize().currentValue();
    width = static_cast<int32_t>(size.width());
    height = static_cast<int32_t>(size.height());
    return true;
}

// Follows the same contract as paperSize(): the outputs are written only together with a true
// result.
bool PrinterManagerJobPrinter::printAreaSize(int32_t& width, int32_t& height) const {
    const auto printer = printers_.currentPrinter();
    if (!printer) {
        return false;
    }
    const auto area = printer->printArea().currentValue();
    width = area.width;
    height = area.height;
    return true;
}

// The value counts only while the setting is available: a printer whose setting reads On under
// another status is taken as not borderless, as is having no printer.
bool PrinterManagerJobPrinter::isBorderlessPrint() const {
    const auto printer = printers_.currentPrinter();
    if (!printer) {
        return false;
    }
    const auto setting = printer->borderlessPrint();
    return setting.status() == dp::PrintSettingStatus::Available &&
           setting.currentValue() == dp::BorderlessPrint::On;
}

} // namespace qmk::model

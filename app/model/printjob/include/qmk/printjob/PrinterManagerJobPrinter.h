// A print job's view of the printer library's current printer through a
// printer manager. Every answer is taken afresh from the current printer;
// without one the setters answer false and the geometry is unknown.
#pragma once

#include "qmk/printjob/IPrintJobPrinter.h"

namespace dp::print {
class PrinterManager;
}

namespace qmk::model {

class PrinterManagerJobPrinter : public IPrintJobPrinter {
public:
    explicit PrinterManagerJobPrinter(dp::print::PrinterManager& printers);

    dp::print::PrinterManager& printers() const { return printers_; }

    bool hasCurrentPrinter() const override;
    bool isCommonICCProfile(const std::string& fileName) const override;
    bool setPrintColorModeIntent(dp::PrintColorModeIntent value) override;
    bool setGrayscaleThroughMode(dp::GrayscaleThroughMode value) override;
    bool setJobCopies(uint16_t value) override;
    bool setJobExecutionMode(dp::JobExecutionMode value) override;
    bool setJobExecutionTiming(dp::JobExecutionTiming value) override;
    bool setJobCollatePrintMode(bool value) override;
    bool setJobCreatePerPage(bool value) override;
    bool setBoxNumber(uint16_t value) override;
    bool setJobName(const std::string& value) override;
    uint32_t resolutionByPrintQuality() const override;
    bool paperSize(int32_t& width, int32_t& height) const override;
    bool printAreaSize(int32_t& width, int32_t& height) const override;
    bool isBorderlessPrint() const override;

private:
    dp::print::PrinterManager& printers_;
};

} // namespace qmk::model

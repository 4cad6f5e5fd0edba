// The current printer as one print job sees it: the job settings it writes
// before the print and the page geometry and resolution it reads. The
// printer manager's implementation is PrinterManagerJobPrinter.
#pragma once

#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <string>

namespace qmk::model {

class IPrintJobPrinter {
public:
    virtual ~IPrintJobPrinter() = default;

    virtual bool hasCurrentPrinter() const = 0;
    // Whether the profile file name is the printers' common profile.
    virtual bool isCommonICCProfile(const std::string& fileName) const = 0;

    // The setters answer whether the printer took the value.
    virtual bool setPrintColorModeIntent(dp::PrintColorModeIntent value) = 0;
    virtual bool setGrayscaleThroughMode(dp::GrayscaleThroughMode value) = 0;
    virtual bool setJobCopies(uint16_t value) = 0;
    virtual bool setJobExecutionMode(dp::JobExecutionMode value) = 0;
    virtual bool setJobExecutionTiming(dp::JobExecutionTiming value) = 0;
    virtual bool setJobCollatePrintMode(bool value) = 0;
    virtual bool setJobCreatePerPage(bool value) = 0;
    virtual bool setBoxNumber(uint16_t value) = 0;
    virtual bool setJobName(const std::string& value) = 0;

    // Dots per inch of the current print quality; 0 when unknown.
    virtual uint32_t resolutionByPrintQuality() const = 0;
    // The paper and the print area, 1/100 mm.
    virtual bool paperSize(int32_t& width, int32_t& height) const = 0;
    virtual bool printAreaSize(int32_t& width, int32_t& height) const = 0;
    // The borderless setting applies and is on.
    virtual bool isBorderlessPrint() const = 0;
};

} // namespace qmk::model

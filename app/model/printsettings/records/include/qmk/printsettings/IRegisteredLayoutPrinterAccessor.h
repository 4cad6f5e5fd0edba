// What registered layouts ask of the printer: its paper, whether a paper size
// is available and the roll-fit state. Implemented by the printer model.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

#include <string>

namespace qmk::model {

class IRegisteredLayoutPrinterAccessor {
public:
    virtual ~IRegisteredLayoutPrinterAccessor() = default;
    // Empty without a printer.
    virtual std::string getCurrentPaperSizeID() const = 0;
    // Chooses the paper size of this id, the print settings' answer; an id
    // no paper size has is left for them to refuse. 0 without effect while
    // the printer changes or a favourite is applied.
    virtual MQTResult setRegisteredPaperSize(const std::string& paperSizeID) = 0;
    virtual bool isAvailablePaperSize(const std::string& paperSizeID) const = 0;
    virtual bool isRollFitSupported() const = 0;
    virtual bool isRollFit() const = 0;
    // Whether the state was set.
    virtual bool setIsRollFit(bool rollFit) = 0;
    virtual bool isCurrentInputBinRollPaper() const = 0;
};

} // namespace qmk::model

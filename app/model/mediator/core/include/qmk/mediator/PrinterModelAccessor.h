// The printer model as the models below it ask it: the layout categories
// whether it nests, the colour management how many printers there are, the
// registered layouts its paper. Printer profiles are not listed yet.
#pragma once

#include "qmk/layout/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/printsettings/IPrinterAccessor.h"

namespace qmk::model {

class Printer;

class PrinterModelAccessor : public IPrinterAccessor, public IRegisteredLayoutPrinterAccessor {
public:
    // Not owned.
    explicit PrinterModelAccessor(Printer& printer)
        : printer_(printer) {}

    bool isNestingSupported() const override;
    uint32_t getNumOfRegisteredPrinters() const override;
    // False with both empty: the printer model lists no profiles yet.
    bool printerProfiles(std::vector<std::shared_ptr<ProfileData>>& profiles,
                         std::string& mediaProfileFileName) const override;

    std::string getCurrentPaperSizeID() const override;
    void setRegisteredPaperSize(const std::string& paperSizeID) override;
    bool isAvailablePaperSize(const std::string& paperSizeID) const override;
    bool isRollFitSupported() const override;
    bool isRollFit() const override;
    bool setIsRollFit(bool rollFit) override;
    bool isCurrentInputBinRollPaper() const override;

private:
    Printer& printer_;
};

} // namespace qmk::model

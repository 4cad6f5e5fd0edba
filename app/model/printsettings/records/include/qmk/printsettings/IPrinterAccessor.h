// What the models below the printer model ask of the printers: the layout
// categories whether the current one nests, the colour management how many
// printers are registered and which printer profiles the current one offers,
// and the current printer with whether it takes roll paper. Implemented by
// the printer model; tests use doubles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class PrinterInfo;
class ProfileData;

class IPrinterAccessor {
public:
    virtual ~IPrinterAccessor() = default;
    virtual bool isNestingSupported() const = 0;
    virtual uint32_t getNumOfRegisteredPrinters() const = 0;
    // Null until a printer is made current.
    virtual std::shared_ptr<PrinterInfo> getCurrentPrinterInfo() const = 0;
    virtual bool isRollPaperSupported() const = 0;
    // Empties both, then lists the RGB output-device profiles installed for
    // the current printer; the profile the current media names comes first
    // as a copy with IsAuto set, and its file name goes to
    // mediaProfileFileName. False, both left as they were, when the profile
    // folders cannot be listed.
    virtual bool printerProfiles(std::vector<std::shared_ptr<ProfileData>>& profiles,
                                 std::string& mediaProfileFileName) const = 0;
};

} // namespace qmk::model

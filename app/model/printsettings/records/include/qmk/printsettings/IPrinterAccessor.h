// What the models below the printer model ask of the current printer: the
// layout categories whether it nests, the colour management how many
// printers are registered and which printer profiles it offers. Implemented
// by the printer model; tests use doubles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class ProfileData;

class IPrinterAccessor {
public:
    virtual ~IPrinterAccessor() = default;
    virtual bool isNestingSupported() const = 0;
    virtual uint32_t getNumOfRegisteredPrinters() const = 0;
    // Empties both, then lists the RGB output-device profiles installed for
    // the current printer; the profile the current media names comes first
    // as a copy with IsAuto set, and its file name goes to
    // mediaProfileFileName. False, both left as they were, when the profile
    // folders cannot be listed.
    virtual bool printerProfiles(std::vector<std::shared_ptr<ProfileData>>& profiles,
                                 std::string& mediaProfileFileName) const = 0;
};

} // namespace qmk::model

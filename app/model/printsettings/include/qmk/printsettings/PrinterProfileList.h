// The colour profiles offered for the current printer and media, in the
// order the colour management shows them: the media's own profile first as
// the automatic entry, then the maker's profiles for this printer model, the
// maker's other profiles and every other RGB output profile, each group
// sorted by description. Profiles are read through the image processor
// (the system's profile folders and the user's, where the printer
// registration installs the printers' profiles); a file's header is read
// first on its own (ProfileFileHeader), and only a file whose header names
// an RGB output profile is opened whole.
#pragma once

#include "qmk/color/ProfileData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::model {

class ImageProcessorBase;

class PrinterProfileList {
public:
    // The processor outlives the list.
    explicit PrinterProfileList(const ImageProcessorBase& processor)
        : processor_(processor) {}

    // False, both left as they were, when the profile folders cannot be
    // listed; else both are emptied and filled. printerName is none without
    // a current printer. A profile that cannot be read, is no output-device
    // profile, is not RGB or repeats a description already listed is left
    // out; the media's profile is listed twice, the automatic copy first
    // (its file name goes to selectedFileName) and in its group.
    bool list(const std::string& mediaProfileFileName,
              const std::optional<std::string>& printerName,
              std::vector<std::shared_ptr<ProfileData>>& profiles,
              std::string& selectedFileName) const;

    // The first word of a name split at blanks; none for a name without one.
    static std::optional<std::string> firstWord(const std::string& name);
    // Byte order after turning ASCII letters to upper case.
    static bool descriptionLess(const std::string& a, const std::string& b);

private:
    const ImageProcessorBase& processor_;
};

} // namespace qmk::model

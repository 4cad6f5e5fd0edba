// Where the colour profiles lie: the application's own sRGB and Adobe RGB
// profiles, the system's profile folder, and a copy of the main display's
// current profile.
#pragma once

#include "qmk/image/ColorProfileData.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageDataFormat.h"

#include <string>

namespace qmk::model {

class ColorProfileUtils {
public:
    // "ICC/QZMQTSRGB.ICC" in the resource folder; empty when the resource
    // folder is unknown.
    static std::string sRGBProfilePath();
    // "ICC/ADOBERGB1998.ICC" in the resource folder; empty when the resource
    // folder is unknown.
    static std::string adobeRGBProfilePath();
    // "ICC/QZMQTSGRAY.ICC" in the resource folder (gray on sRGB's tone
    // curve, for a gray image without a profile of its own); empty when the
    // resource folder is unknown.
    static std::string sGrayProfilePath();
    // A file "MQTDisplayProfile<n>.icc" in the private temporary folder
    // holding the main display's current profile. The number n starts at 0
    // and grows by one each time the profile differs from the file's; an
    // unchanged profile reuses its file without writing. A display without a
    // colour space writes nothing and gets the current path. Empty when the
    // temporary folder cannot be had or the copy cannot be written. Any
    // thread: the number and the file change under one lock.
    static std::string systemProfilePath();
    // The system's profile folder.
    static std::string systemProfileDirectoryPath();
    // The target profile of a colour matching step. ICC profile: the printer
    // profile when soft-proofing or printing, else Adobe RGB. Driver
    // matching: sRGB when printing, else Adobe RGB. No colour mode: sRGB for
    // gray and RGB, Adobe RGB for CMYK, *out untouched for another format.
    // Grayscale: sRGB. False, *out untouched, for an unknown mode.
    static bool getPrintProfilePath(ColorModeID mode, bool softProof,
                                    const std::string& printerProfile, ColorFormat format,
                                    bool print, std::string* out);
    // The description text of the profile (its file, or its bytes) as the
    // framework reads it; false, *name untouched, when it cannot be read.
    // Given by mqt_image, which holds the framework access; the rest of the
    // class by mqt_image_core.
    static bool getColorSpaceName(const ColorProfileData& profile, std::string* name);
    // Whether the file holds a whole ICC profile of RGB colours, as a
    // display's profile is: its header's signature, its declared size
    // within the file and its tag table within that size, RGB as its data
    // colour space. False for a missing file, a folder, a file that holds no
    // profile or part of one, and a profile of another colour space (gray,
    // CMYK, Lab). Reads the header and the tag count only.
    static bool isRGBProfile(const std::string& path);
};

} // namespace qmk::model

// The records the framework hands to the colour-matching module: profile
// descriptors, pixel maps, and the header copied back into IplProfileInfo.
#pragma once

#include "ipl/IplImage.h"
#include "ipl/IplTypes.h"
#include "vrl/cms/HCS.h"

#include <string>

namespace ipl {

class HcsUtility {
public:
    // Memory descriptor of profile bytes (the module reads the size from the
    // header); false unless they hold a whole profile.
    static bool createProfileDescriptor(const IplColorProfile& profile,
                                        hcsProfileDescriptor* descriptor);
    // File descriptor; false for a path of 256 characters or more.
    static bool createProfileDescriptor(const std::string& path, hcsProfileDescriptor* descriptor);
    // Map of an image's interleaved pixels; false when the stride is 0 or
    // the image has no pixels.
    static bool createPixmap(const IplImage& image, hcsPixmap* map);
    static void hcsToIplProfileHeader(const hcsProfileInfo& header, IplProfileInfo* info);
};

} // namespace ipl

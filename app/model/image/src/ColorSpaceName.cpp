// ColorProfileUtils::getColorSpaceName: the profile's description as the
// framework reads it, beside the processor it asks. The rest of the class is
// in the image vocabulary (core/src/ColorProfileUtils.cpp).
#include "qmk/image/ColorProfileUtils.h"

#include "qmk/image/ImageProcessorBase.h"

#include <string>

namespace qmk::model {

bool ColorProfileUtils::getColorSpaceName(const ColorProfileData& profile, std::string* name) {
    ImageProcessorBase processor;
    std::string manufacturer;
    std::string description;
    ipl::IplProfileInfo info;
    info.manufacturerDescription = &manufacturer;
    info.profileDescription = &description;
    int result = 3;
    if (profile.isFile()) {
        result = processor.getProfileInfo(profile.filePath(), &info);
    } else {
        const ipl::IplColorProfile bytes(profile.data(), static_cast<size_t>(profile.dataSize()));
        result = processor.getProfileInfoMemory(bytes, &info);
    }
    if (result != 0) {
        return false;
    }
    if (name) {
        *name = description;
    }
    return true;
}

} // namespace qmk::model

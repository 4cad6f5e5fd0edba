// The resolutions of a media's print quality.
#include "dp/discovery/ResolutionSet.h"

#include "dp/discovery/ComLibParamConverter.h"

#include <cassert>

namespace dp::discovery {

unsigned int ConvertResolution(unsigned short code) {
    unsigned int resolution = 0;
    if (!ComLibParamToDPParam_Resolution(code, &resolution)) {
        return 0;
    }
    return resolution;
}

ResolutionSet::ResolutionSet(const _tagPRINT_QUALITY_EX* quality) {
    assert(quality != nullptr && "a resolution set needs a print quality");
    // Copied out of the packed record before use.
    const unsigned short available = quality->availableResolutions;
    const unsigned short defaultCode = quality->defaultResolution;
    for (const unsigned short bit : {1, 2, 4}) {
        if ((available & bit) != 0) {
            resolutions.push_back(ConvertResolution(bit));
        }
    }
    defaultResolution = ConvertResolution(defaultCode);
}

} // namespace dp::discovery

// The resolutions, in dots per inch, that one print quality of a media offers.
#pragma once

#include "dp/Export.h"
#include "dp/MediaPlugIn.h"

#include <vector>

namespace dp::discovery {

// The resolution a media's resolution code stands for: 1 is 300, 2 600,
// 4 1200; 0 for any other code.
DP_EXPORT unsigned int ConvertResolution(unsigned short code);

class DP_EXPORT ResolutionSet {
public:
    ResolutionSet() = default;
    // The bits 1, 2 and 4 of the available set, in that order, and the
    // default code (0 when unknown). quality must not be null.
    explicit ResolutionSet(const _tagPRINT_QUALITY_EX* quality);

    std::vector<unsigned int> resolutions;
    unsigned int defaultResolution = 0;
};

} // namespace dp::discovery

// The walk over the print qualities.
#include "dp/PrintQualityIteration.h"

namespace dp {

PrintQuality begin(PrintQuality) {
    return PrintQuality::Level1;
}

PrintQuality end(PrintQuality) {
    return static_cast<PrintQuality>(static_cast<std::int32_t>(PrintQuality::Level5) + 1);
}

PrintQuality operator*(PrintQuality quality) {
    return quality;
}

PrintQuality operator++(PrintQuality& quality) {
    quality = static_cast<PrintQuality>(static_cast<std::int32_t>(quality) + 1);
    return quality;
}

} // namespace dp

// The colour formats of a host's images.
#include "HostImageFormats.h"

namespace qmk::model {

void HostImageFormats::remember(unsigned int index, ColorFormat format) {
    std::lock_guard lock(mutex_);
    formats_[index] = format;
}

std::optional<ColorFormat> HostImageFormats::find(unsigned int index) const {
    std::lock_guard lock(mutex_);
    const auto it = formats_.find(index);
    if (it == formats_.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace qmk::model

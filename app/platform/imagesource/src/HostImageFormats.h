// The colour formats of a host's images, by index, as their information
// gave them: a host's pixel replies carry no format of their own, and their
// rows are laid out in it. Safe for any number of threads.
#pragma once

#include "qmk/image/ImageDataFormat.h"

#include <map>
#include <mutex>
#include <optional>

namespace qmk::model {

class HostImageFormats {
public:
    void remember(unsigned int index, ColorFormat format);
    // Nothing for an image whose information was not read.
    std::optional<ColorFormat> find(unsigned int index) const;

private:
    mutable std::mutex mutex_;
    std::map<unsigned int, ColorFormat> formats_;
};

} // namespace qmk::model

// The answer to a pixel request: colour mode, depth, row bytes, size and the
// pixel bytes, held in a memfd so that they travel to the application
// without a copy.
#pragma once

#include "qmk/hostplugin/PluginTypes.h"

#include <cstdint>

namespace qmk::hostplugin {

class PSImageData {
public:
    PSImageData() = default;
    ~PSImageData() { releaseImageData(); }
    PSImageData(const PSImageData&) = delete;
    PSImageData& operator=(const PSImageData&) = delete;

    // size zero-filled bytes (none for 0); 2 when they cannot be had.
    PLUGIN_RESULT createImageData(std::uint64_t size);
    void releaseImageData();
    // A new descriptor of the bytes' memfd; -1 when there are none.
    int duplicateDescriptor() const;

    int colorMode = 0;
    int depth = 0;
    int rowBytes = 0;
    int width = 0;
    int height = 0;
    std::uint64_t dataSize = 0;
    std::uint8_t* data = nullptr;

private:
    int fd_ = -1;
};

} // namespace qmk::hostplugin

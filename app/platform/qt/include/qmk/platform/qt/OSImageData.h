// A pixel buffer as the platform image the user interface draws, held
// without showing Qt to its users.
#pragma once

#include "qmk/image/IImageData.h"

#include <memory>

namespace qmk::common {
class OSImageDataImpl;
}

namespace qmk::view_model {

class OSImageData {
public:
    // The image converted in the display's colour space.
    explicit OSImageData(const model::IImageData& image);
    // A platform image as it is (it may hold no image).
    explicit OSImageData(std::unique_ptr<common::OSImageDataImpl> impl);
    ~OSImageData();
    OSImageData(const OSImageData&) = delete;
    OSImageData& operator=(const OSImageData&) = delete;

    const common::OSImageDataImpl& getImpl() const { return *impl_; }

private:
    std::unique_ptr<common::OSImageDataImpl> impl_;
};

} // namespace qmk::view_model

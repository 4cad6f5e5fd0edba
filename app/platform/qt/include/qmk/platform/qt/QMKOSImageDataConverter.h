// The way back from an OSImageData to its platform image.
#pragma once

#include "qmk/platform/qt/OSImageData.h"

#include <QImage>

#include <memory>

namespace qmk::platform {

class QMKOSImageDataConverter {
public:
    // Null for an empty pointer.
    static QImage imageWithOSImageData(const std::shared_ptr<view_model::OSImageData>& image);
};

} // namespace qmk::platform

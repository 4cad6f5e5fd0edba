/*
 * Takes the Qt image out of a view-model image, or gives a null one for null.
 */
#include "qmk/platform/qt/QMKOSImageDataConverter.h"

#include "qmk/platform/qt/OSImageDataImpl.h"

namespace qmk::platform {

QImage QMKOSImageDataConverter::imageWithOSImageData(
    const std::shared_ptr<view_model::OSImageData>& image) {
    return image ? image->getImpl().imageData() : QImage();
}

} // namespace qmk::platform

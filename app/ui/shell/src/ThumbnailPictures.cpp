/*
 * Wraps pictures from image data or from a named image in the view models' OSImageData, each
 * holding its own OSImageDataImpl.
 */
#include "qmk/ui/shell/ThumbnailPictures.h"

#include "qmk/platform/qt/OSImageData.h"
#include "qmk/platform/qt/OSImageDataImpl.h"
#include "qmk/platform/qt/QMKImageDataConverter.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QImage>
#include <QString>

namespace qmk::ui {

std::shared_ptr<view_model::OSImageData>
ThumbnailPictures::imageWithImageData(const std::shared_ptr<model::ImageData>& image) {
    const QImage picture = platform::QMKImageDataConverter::imageWithImageData(image, false);
    // A picture that does not convert gives null instead of a wrapper around an empty image.
    return picture.isNull() ? nullptr
                            : std::make_shared<view_model::OSImageData>(
                                  std::make_unique<common::OSImageDataImpl>(picture));
}

std::shared_ptr<view_model::OSImageData> ThumbnailPictures::imageNamed(const std::string& name) {
    // This pointer is non-null whatever the lookup gives.
    return std::make_shared<view_model::OSImageData>(
        std::make_unique<common::OSImageDataImpl>(MQTNamedImage(QString::fromStdString(name))));
}

} // namespace qmk::ui

// The platform image an OSImageData holds.
#pragma once

#include <QImage>

#include <utility>

namespace qmk::common {

class OSImageDataImpl {
public:
    explicit OSImageDataImpl(QImage image)
        : image_(std::move(image)) {}
    const QImage& imageData() const { return image_; }

private:
    QImage image_;
};

} // namespace qmk::common

// The two descriptions of a dropped thumbnail.
#include "qmk/imagemodel/ThumbnailData.h"

namespace qmk::model {

// Builds the two forms of a dropped thumbnail's data, each pairing an image id with a position.
// The integer form copies both values, while the other copies the id and takes over the caller's
// shared position.
ThumbnailDataInt::~ThumbnailDataInt() = default;

std::shared_ptr<ThumbnailDataInt> ThumbnailDataInt::create() {
    return createInstance<ThumbnailDataInt, ThumbnailDataIntBase>();
}

std::shared_ptr<ThumbnailDataInt> ThumbnailDataInt::create(const ImageID& id,
                                                           const Point& position) {
    auto data = create();
    data->setImageID(id.clone());
    data->setPosition_100mm(Point::create(position.getX(), position.getY()));
    return data;
}

ThumbnailDataDouble::~ThumbnailDataDouble() = default;

std::shared_ptr<ThumbnailDataDouble> ThumbnailDataDouble::create() {
    return createInstance<ThumbnailDataDouble, ThumbnailDataDoubleBase>();
}

std::shared_ptr<ThumbnailDataDouble>
ThumbnailDataDouble::create(const ImageID& id, std::shared_ptr<PointDouble> position) {
    auto data = create();
    // Without a position the id is left out too, so the result is an object with neither set, not
    // a null pointer.
    if (position) {
        data->setImageID(id.clone());
        data->setPosition_gunit(std::move(position));
    }
    return data;
}

} // namespace qmk::model

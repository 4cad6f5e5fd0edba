// A thumbnail dragged from the strip onto the preview page, described on its
// way to the layout: first with the drop point in the preview view's
// coordinates (ThumbnailDataDouble), then in page coordinates in 1/100 mm
// (ThumbnailDataInt), which the slot services place the image with.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/Property.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImagePropertyIds.h"

#include <memory>

namespace qmk::model {

class ThumbnailDataIntBase : public Observable {
    QMK_MODEL_BASE(ThumbnailDataIntBase)
    QMK_PROPERTY(std::shared_ptr<ImageID>, ImageID, ThumbnailDataInt_ImageID)
    QMK_PROPERTY(std::shared_ptr<Point>, Position_100mm, ThumbnailDataInt_Position_100mm)
};

class ThumbnailDataInt : public ThumbnailDataIntBase {
public:
    ~ThumbnailDataInt() override;
    // Both empty.
    static std::shared_ptr<ThumbnailDataInt> create();
    // A clone of the id and a new point with the coordinates (later changes
    // of position do not reach the object).
    static std::shared_ptr<ThumbnailDataInt> create(const ImageID& id, const Point& position);
};

class ThumbnailDataDoubleBase : public Observable {
    QMK_MODEL_BASE(ThumbnailDataDoubleBase)
    QMK_PROPERTY(std::shared_ptr<ImageID>, ImageID, ThumbnailDataDouble_ImageID)
    QMK_PROPERTY(std::shared_ptr<PointDouble>, Position_gunit, ThumbnailDataDouble_Position_gunit)
};

class ThumbnailDataDouble : public ThumbnailDataDoubleBase {
public:
    ~ThumbnailDataDouble() override;
    // Both empty.
    static std::shared_ptr<ThumbnailDataDouble> create();
    // A clone of the id and the position itself (shared, so its later
    // changes are seen); both empty when there is no position.
    static std::shared_ptr<ThumbnailDataDouble> create(const ImageID& id,
                                                       std::shared_ptr<PointDouble> position);
};

} // namespace qmk::model

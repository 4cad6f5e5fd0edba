// Whether the preview's page is printed turned by 90 degrees, how a
// gallery-wrap image is turned for drawing, and the main frame's rectangles
// on the paper. The standard, arrange and nesting categories and the gallery
// wrap each have an implementation.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class GWImageInfo;
class IGWFrameSettingAccessor;
class Rect;
} // namespace qmk::model

namespace qmk::view_model {

class IRotate90AnglePreviewCalculator {
public:
    virtual ~IRotate90AnglePreviewCalculator() = default;

    virtual bool isRotate90Angle() const = 0;
    virtual model::ImageRotate
    getGWImageRotate(const std::shared_ptr<model::GWImageInfo>& image) const = 0;
    virtual model::Rect
    mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor& frameSetting) const = 0;
    virtual model::Rect
    mainFrameRect_100mm(const model::IGWFrameSettingAccessor& frameSetting) const = 0;
};

} // namespace qmk::view_model

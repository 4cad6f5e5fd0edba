// The observable colour.
#include "qmk/common/RgbaColor.h"

namespace qmk::model {

RgbaColor::~RgbaColor() = default;

// Alpha comes first here but last in create(). All four are uint8_t, so a mixed-up order still
// compiles.
RgbaColor::RgbaColor(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    setForSelfRed(red);
    setForSelfGreen(green);
    setForSelfBlue(blue);
    setForSelfAlpha(alpha);
}

std::shared_ptr<RgbaColor> RgbaColor::create() {
    return createInstance<RgbaColor, RgbaColorBase>();
}

std::shared_ptr<RgbaColor> RgbaColor::create(uint8_t red, uint8_t green, uint8_t blue,
                                             uint8_t alpha) {
    auto color = create();
    color->setForSelfRed(red);
    color->setForSelfGreen(green);
    color->setForSelfBlue(blue);
    color->setForSelfAlpha(alpha);
    return color;
}

std::shared_ptr<RgbaColor> RgbaColor::create(const RgbaColor& other) {
    // Passes alpha last, as the create() with four values expects.
    return create(other.getRed(), other.getGreen(), other.getBlue(), other.getAlpha());
}

common::RgbaColorValue RgbaColor::getValue() const {
    // Alpha goes first again, as in the constructor above and not as in create().
    return common::RgbaColorValue(getAlpha(), getRed(), getGreen(), getBlue());
}

} // namespace qmk::model

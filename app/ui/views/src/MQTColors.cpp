// The palette's colours, each made on its first call and kept.
#include "qmk/ui/views/MQTColors.h"

#include <algorithm>
#include <cmath>

namespace qmk::ui {

// Supplies the views' colours in two layers: shades named by value, and functions named by use
// that mostly return one of those shades. Some uses share a shade, so changing the number in a
// shade recolours each of them; to recolour one use, point its function at another shade. The
// references stay valid until the program's statics are destroyed. A contrast measure and a ready
// dark palette are built on the same colours.
const QColor& gray26Color() {
    static const QColor color(QColor::fromRgbF(26 / 255.0f, 26 / 255.0f, 26 / 255.0f, 1.0f));
    return color;
}

const QColor& gray51Color() {
    static const QColor color(QColor::fromRgbF(51 / 255.0f, 51 / 255.0f, 51 / 255.0f, 1.0f));
    return color;
}

const QColor& gray64Color() {
    static const QColor color(QColor::fromRgbF(64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1.0f));
    return color;
}

const QColor& gray77Color() {
    static const QColor color(QColor::fromRgbF(77 / 255.0f, 77 / 255.0f, 77 / 255.0f, 1.0f));
    return color;
}

const QColor& gray128Color() {
    static const QColor color(QColor::fromRgbF(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f));
    return color;
}

const QColor& gray140Color() {
    static const QColor color(QColor::fromRgbF(140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1.0f));
    return color;
}

const QColor& gray153Color() {
    static const QColor color(QColor::fromRgbF(153 / 255.0f, 153 / 255.0f, 153 / 255.0f, 1.0f));
    return color;
}

const QColor& gray191Color() {
    static const QColor color(QColor::fromRgbF(191 / 255.0f, 191 / 255.0f, 191 / 255.0f, 1.0f));
    return color;
}

const QColor& gray200Color() {
    static const QColor color(QColor::fromRgbF(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1.0f));
    return color;
}

const QColor& gray204Color() {
    static const QColor color(QColor::fromRgbF(204 / 255.0f, 204 / 255.0f, 204 / 255.0f, 1.0f));
    return color;
}

const QColor& gray214Color() {
    static const QColor color(QColor::fromRgbF(214 / 255.0f, 214 / 255.0f, 214 / 255.0f, 1.0f));
    return color;
}

const QColor& gray229Color() {
    static const QColor color(QColor::fromRgbF(229 / 255.0f, 229 / 255.0f, 229 / 255.0f, 1.0f));
    return color;
}

const QColor& gray242Color() {
    static const QColor color(QColor::fromRgbF(242 / 255.0f, 242 / 255.0f, 242 / 255.0f, 1.0f));
    return color;
}

const QColor& gray245Color() {
    static const QColor color(QColor::fromRgbF(245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1.0f));
    return color;
}

const QColor& orangeColor() {
    static const QColor color(QColor::fromRgbF(232 / 255.0f, 142 / 255.0f, 37 / 255.0f, 1.0f));
    return color;
}

namespace {

// The colour's relative luminance (sRGB, 0 for black to 1 for white).
double luminance(const QColor& color) {
    // Undoes the sRGB curve for one channel in 0 to 1. Gray 51 is 0.2 and comes out near 0.033.
    // The three weights below add up to 1, so a grey's luminance equals its channel's linear
    // value; alpha is ignored.
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

} // namespace

// The order of the two colours does not matter. The result runs from 1 for equal luminance to 21
// for black and white, and the 0.05 keeps the divisor above zero for black. Gray 242 on gray 51
// gives about 11.3.
double MQTContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Works on its own copy, so the caller's palette is unchanged until the result is set; roles not
// named here keep their colours.
QPalette MQTDarkPanelPalette(QPalette palette) {
    // Without a colour group this sets the role for all groups, the disabled one included.
    palette.setColor(QPalette::Window, MQTViewBackgroundColor());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, MQTMainControlEnabledTextColor());
    }
    // Disabled text is set apart so that it stays dimmer: gray 153 has a contrast of about 4.4 on
    // this background.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, MQTMainControlDisabledTextColor());
    return palette;
}

const QColor& MQTMainLabelTextColor() {
    return gray229Color();
}

const QColor& MQTMainControlEnabledTextColor() {
    return gray242Color();
}

const QColor& MQTMainControlDisabledTextColor() {
    return gray153Color();
}

const QColor& MQTViewBackgroundColor() {
    return gray51Color();
}

// Same shade as the view background, so a frame drawn on that background does not stand out, as on
// the deployed close bar.
const QColor& MQTViewFrameColor() {
    return gray51Color();
}

// Shares its shade with the content background.
const QColor& MQTCloseBarCloseBackgroundColor() {
    return gray77Color();
}

const QColor& MQTThumbnailItemViewSelectedFrameColor() {
    return orangeColor();
}

const QColor& MQTExpandViewButtonNormalBackgroundColor() {
    return gray64Color();
}

const QColor& MQTExpandViewButtonHighlightBackgroundColor() {
    static const QColor color(QColor::fromRgbF(0.0f, 0.0f, 0.0f, 1.0f));
    return color;
}

const QColor& MQTTextFieldFrameColor() {
    return gray128Color();
}

const QColor& MQTTextFieldDisabledFrameColor() {
    return gray191Color();
}

const QColor& MQTTextFieldTextColor() {
    return gray26Color();
}

const QColor& MQTTextFieldBackgroundColor() {
    return gray204Color();
}

const QColor& MQTWindowBackgroundColor() {
    return gray140Color();
}

const QColor& MQTContentBackgroundColor() {
    return gray77Color();
}

// Shares its shade with the enabled control text.
const QColor& MQTCollectionViewDropIndicatorColor() {
    return gray242Color();
}

const QColor& MQTToneCurveLineColor() {
    return gray200Color();
}

const QColor& MQTTileViewLightColor() {
    return gray245Color();
}

const QColor& MQTTileViewDarkColor() {
    return gray214Color();
}

// Same shade as the dark tiles, so the border merges with those it touches.
const QColor& MQTTileViewBorderColor() {
    return gray214Color();
}

} // namespace qmk::ui

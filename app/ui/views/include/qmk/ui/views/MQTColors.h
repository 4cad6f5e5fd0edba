// The application's palette: dark grey panels, light text, an orange
// selection mark. Every view takes its colours from these functions; each
// returns the same colour object on every call for the life of the process.
// Main thread only (the first call makes the colour without locking).
#pragma once

#include <QColor>
#include <QPalette>

namespace qmk::ui {

// The base colours, opaque greys and the orange, of 255.
const QColor& gray26Color();
const QColor& gray51Color();
const QColor& gray64Color();
const QColor& gray77Color();
const QColor& gray128Color();
const QColor& gray140Color();
const QColor& gray153Color();
const QColor& gray191Color();
const QColor& gray200Color();
const QColor& gray204Color();
const QColor& gray214Color();
const QColor& gray229Color();
const QColor& gray242Color();
const QColor& gray245Color();
const QColor& orangeColor();

// How far two colours stand apart to the eye: the ratio of their relative
// luminances (sRGB), each plus 0.05, the lighter over the darker: 1 for the
// same colour, 21 for black against white. Text needs 4.5 to be read with
// ease.
double MQTContrastRatio(const QColor& a, const QColor& b);

// The palette of a dark panel over a widget's own: the panel's grey behind
// light text, a dimmer grey for the text of what is disabled, so that the
// labels, check boxes, radio buttons and group titles on it read.
QPalette MQTDarkPanelPalette(QPalette palette);

// The named colours the views call.
const QColor& MQTMainLabelTextColor();
const QColor& MQTMainControlEnabledTextColor();
const QColor& MQTMainControlDisabledTextColor();
const QColor& MQTViewBackgroundColor();
const QColor& MQTViewFrameColor();
const QColor& MQTCloseBarCloseBackgroundColor();
const QColor& MQTThumbnailItemViewSelectedFrameColor();
const QColor& MQTExpandViewButtonNormalBackgroundColor();
// Opaque black.
const QColor& MQTExpandViewButtonHighlightBackgroundColor();
const QColor& MQTTextFieldFrameColor();
const QColor& MQTTextFieldDisabledFrameColor();
const QColor& MQTTextFieldTextColor();
const QColor& MQTTextFieldBackgroundColor();
const QColor& MQTWindowBackgroundColor();
const QColor& MQTContentBackgroundColor();
const QColor& MQTCollectionViewDropIndicatorColor();
const QColor& MQTToneCurveLineColor();
const QColor& MQTTileViewLightColor();
const QColor& MQTTileViewDarkColor();
const QColor& MQTTileViewBorderColor();

} // namespace qmk::ui

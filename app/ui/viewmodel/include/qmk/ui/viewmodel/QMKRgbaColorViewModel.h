// One colour of a drawing item or of the preview's background, as the views
// that draw it take it. It makes no presentation model of its own.
#pragma once

#include "qmk/ui/viewmodel/QMKRgbaColorViewModelBase.h"

namespace qmk::ui {

// A colour as the platform's drawing takes it: each channel from 0.0 to 1.0.
struct ColorComponents {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 0.0;

    bool operator==(const ColorComponents&) const = default;
};

class QMKRgbaColorViewModel : public QMKRgbaColorViewModelBase {
public:
    // The four channels held now, each divided by 255; nothing is cached.
    ColorComponents NSColorValue() const;
};

} // namespace qmk::ui

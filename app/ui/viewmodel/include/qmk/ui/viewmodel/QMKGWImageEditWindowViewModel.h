// The gallery-wrap image edit window: the transform from the image's pixels
// to the preview, the preview's display area (the view writes its bounds into
// the held rectangle), the image shown, the rectangles drawn over it, the
// cursor type and whether clear is offered. The preview's mouse events reach
// the presentation model converted to the model's event record. The image
// and draw items' own classes come with the preview's view models; they are
// held as the root class.
#pragma once

#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModelBase.h"
#include "qmk/ui/viewmodel/QMKMouseEventData.h"

namespace qmk::ui {

class QMKGWImageEditWindowViewModel : public QMKGWImageEditWindowViewModelBase {
public:
    // As the trim window's: converted and handed on, or nothing without a
    // presentation model.
    void mouseDown(QMKMouseEventData event);
    void mouseDrag(QMKMouseEventData event);
    void mouseUp(QMKMouseEventData event);
    void mouseDragEnd(QMKMouseEventData event);
    void mouseLeave(QMKMouseEventData event);
};

} // namespace qmk::ui

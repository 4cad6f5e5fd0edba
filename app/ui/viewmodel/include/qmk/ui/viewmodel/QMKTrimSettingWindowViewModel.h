// The trim window: the transform from the image's pixels to the preview, the
// preview's drawing area (the view writes its bounds into the held
// rectangle), the image shown, the trim rectangle's draws and guide lines,
// the guide and aspect-ratio choices, what can be chosen and cleared, and the
// cursor type. The preview's mouse events reach the presentation model
// converted to the model's event record. The image and draw items' own
// classes come with the preview's view models; they are held as the root
// class.
#pragma once

#include "qmk/ui/viewmodel/QMKMouseEventData.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModelBase.h"

namespace qmk::ui {

class QMKTrimSettingWindowViewModel : public QMKTrimSettingWindowViewModelBase {
public:
    // Each converts the record and hands it to the presentation model's
    // member of the same name; without a presentation model nothing is
    // converted and nothing happens.
    void mouseDown(QMKMouseEventData event);
    void mouseDrag(QMKMouseEventData event);
    void mouseUp(QMKMouseEventData event);
    void mouseDragEnd(QMKMouseEventData event);
    void mouseLeave(QMKMouseEventData event);
};

} // namespace qmk::ui

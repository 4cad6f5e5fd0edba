// The select button's look.
#include "qmk/ui/views/MQTSelectButton.h"

#include "qmk/ui/views/MQTSkinImages.h"

namespace qmk::ui {

// Paints one image stretched over the button: a selected button shows its selected image whatever
// the draw state, and otherwise pressed and mouse-over have their own while the remaining states,
// disabled included, share the enabled image.
void MQTSelectButton::setIsSelected(bool value) {
    isSelected_ = value;
    update();
}

void MQTSelectButton::drawWithState(QPainter& painter, int state) {
    const QImage& image = isSelected_                      ? selectedImage_
                          : state == MQTDrawStatePressed   ? clickImage_
                          : state == MQTDrawStateMouseOver ? highlightImage_
                                                           : enableImage_;
    MQTDrawImageInRect(painter, image, rect());
}

} // namespace qmk::ui

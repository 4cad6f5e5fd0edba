// A settings panel's scroll area: when a scroll bar shows or hides, the
// document keeps the size of what is visible: a shown vertical bar makes
// the document the area's width less the bar's, a hidden one the area's
// width; a shown horizontal bar takes its height off the document's height,
// a hidden one gives it back. The document's origin and other side stay.
#pragma once

#include "qmk/ui/views/MQTScrollView.h"

namespace qmk::ui {

class MQTSettingAreaScrollView : public MQTScrollView {
public:
    explicit MQTSettingAreaScrollView(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qmk::ui

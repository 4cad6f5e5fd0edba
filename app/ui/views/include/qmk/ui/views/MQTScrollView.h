// The dark panels' scroll area: the view background behind its document,
// the skinned scroll bars, and the corner square between two shown scroll
// bars filled with the same background.
#pragma once

#include <QScrollArea>

namespace qmk::ui {

class MQTScrollView : public QScrollArea {
public:
    explicit MQTScrollView(QWidget* parent = nullptr);
};

} // namespace qmk::ui

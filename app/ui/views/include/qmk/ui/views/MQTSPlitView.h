// The main window's split view. Qt places its panes itself on every system
// this program runs on, so it adds only the view background behind the
// divider.
#pragma once

#include <QSplitter>

namespace qmk::ui {

class MQTSPlitView : public QSplitter {
public:
    explicit MQTSPlitView(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
};

} // namespace qmk::ui

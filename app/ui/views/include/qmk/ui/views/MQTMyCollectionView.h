// The thumbnail strip itself: a collection view on the content background
// with the strip's drop-bar colour that reports exactly what a selection
// change deselected and selected, moves a single selection with the arrow
// keys of its direction (reporting the move, not making it: the selection
// comes back from the view model), and posts DELETE_KEY_EVENT_NOTIFICATION
// once after the Delete key.
#pragma once

#include "qmk/ui/views/MQTCollectionView.h"

namespace qmk::ui {

class MQTMyCollectionView : public MQTCollectionView {
public:
    explicit MQTMyCollectionView(QWidget* parent = nullptr);

    void setSelectionIndexes(const QSet<int>& selection) override;

protected:
    // Delete and Backspace stay the strip's while it has the focus, not the
    // main window's Edit > Delete.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qmk::ui

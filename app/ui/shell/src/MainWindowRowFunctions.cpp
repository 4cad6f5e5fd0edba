#include "MainWindowRowFunctions.h"

#include "qmk/ui/shell/MainWindowInterfaces.h"
#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTColorStackView.h"
#include "qmk/ui/views/MQTSettingAreaScrollView.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace qmk::ui {
namespace {

// The settings panel's scroll area: its preferred width shows its widest
// area whole (every label and field), with room for the scroll bar;
// a pop-up, slider or spin box inside takes no wheel turns (they scroll the
// panel), so that a value changes only when the photographer sets it.
class SettingsPanelScrollView : public MQTSettingAreaScrollView {
public:
    explicit SettingsPanelScrollView(QWidget* parent)
        : MQTSettingAreaScrollView(parent) {
        qApp->installEventFilter(this);
    }

    QSize sizeHint() const override {
        QSize size = MQTSettingAreaScrollView::sizeHint();
        if (const QWidget* content = widget()) {
            // The content's preferred width: a pop-up's minimum size hint
            // stays at its first, empty, list's, its size hint follows its
            // entries.
            size.setWidth(content->sizeHint().width() + verticalScrollBar()->sizeHint().width() +
                          2 * frameWidth());
        }
        return size;
    }
    // Never narrower than the content's least width: the panel does not
    // scroll sideways, and a layout mode whose areas need more room (the
    // gallery wrap's) would otherwise cut the controls at the right.
    QSize minimumSizeHint() const override {
        QSize size = MQTSettingAreaScrollView::minimumSizeHint();
        if (const QWidget* content = widget()) {
            size.setWidth(std::max(size.width(), content->minimumSizeHint().width() +
                                                     verticalScrollBar()->sizeHint().width() +
                                                     2 * frameWidth()));
        }
        return size;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel && widget()) {
            auto* control = qobject_cast<QWidget*>(watched);
            // A pop-up, a slider or a spin box: a value the wheel would
            // change on its way down the panel.
            const bool takesTurns =
                qobject_cast<QComboBox*>(watched) || qobject_cast<QAbstractSpinBox*>(watched) ||
                (qobject_cast<QAbstractSlider*>(watched) && !qobject_cast<QScrollBar*>(watched));
            if (takesTurns && widget()->isAncestorOf(control)) {
                QCoreApplication::sendEvent(verticalScrollBar(), event);
                return true;
            }
        }
        // A new area or a longer text inside changes the width needed.
        if (event->type() == QEvent::LayoutRequest && watched == widget()) {
            updateGeometry();
            QTimer::singleShot(0, this, [this] { widenToContent(); });
        }
        return MQTSettingAreaScrollView::eventFilter(watched, event);
    }

private:
    // The split view keeps the divider where it was when the content comes
    // to need more width (another layout mode's areas): the divider moves
    // left by what is missing, as far as the preview's least width allows.
    void widenToContent() {
        const int missing = minimumSizeHint().width() - width();
        QWidget* column = this;
        QSplitter* split = nullptr;
        while (missing > 0 && column->parentWidget() != nullptr &&
               (split = qobject_cast<QSplitter*>(column->parentWidget())) == nullptr) {
            column = column->parentWidget();
        }
        const int at = split ? split->indexOf(column) : -1;
        if (at < 1 || !column->isVisible() || column->maximumWidth() < column->width() + missing) {
            return;
        }
        QList<int> sizes = split->sizes();
        const int room = sizes[at - 1] - split->widget(at - 1)->minimumSizeHint().width();
        const int given = std::min(missing, room);
        if (given > 0) {
            sizes[at - 1] -= given;
            sizes[at] += given;
            split->setSizes(sizes);
        }
    }
};

} // namespace

void MainWindowRowFunctions::shownWhileSet(QWidget* control, const std::any& value) {
    const auto* set = std::any_cast<bool>(&value);
    control->setVisible(set && *set);
}

QWidget* MainWindowRowFunctions::closeBar(QWidget* parent) {
    auto* closer = new MQTCloseBarButton(parent);
    closer->setFixedWidth(MainWindowInterfaces::kRightAreaBarWidth);
    closer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return closer;
}

QWidget* MainWindowRowFunctions::colorLine(QWidget* parent) {
    return new MQTColorStackView(Qt::Horizontal, parent);
}

QWidget* MainWindowRowFunctions::settingsScrollView(QWidget* parent) {
    auto* scroll = new SettingsPanelScrollView(parent);
    if (auto* closer =
            parent->findChild<MQTCloseBarButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        closer->setExpandView(scroll);
        closer->setIsDeployed(true);
    }
    return scroll;
}

} // namespace qmk::ui

#include "WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

namespace qmk::ui {
namespace {

// A window of plain widgets: its role asked each time, since a window is
// made modal only as it is shown.
class PlainWindow : public QAccessibleWidget {
public:
    explicit PlainWindow(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Dialog) {}

    QAccessible::Role role() const override {
        const QWidget* window = widget();
        return window->windowType() == Qt::Dialog || window->isModal() ? QAccessible::Dialog
                                                                       : QAccessible::Window;
    }
};

// The toolkit's dialogs, main windows and every other class keep their own
// interfaces; only a bare widget that is a window of its own takes this one.
QAccessibleInterface* plainWindowInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    const Qt::WindowType type = widget->windowType();
    if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog)) {
        return nullptr;
    }
    return new PlainWindow(widget);
}

} // namespace

void WindowAccessible::install() {
    QAccessible::installFactory(&plainWindowInterface);
}

} // namespace qmk::ui

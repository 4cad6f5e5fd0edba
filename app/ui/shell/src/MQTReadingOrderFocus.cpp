#include "qmk/ui/shell/MQTReadingOrderFocus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qmk::ui {
namespace {

struct Placed {
    QWidget* widget;
    QRect rect;
};

// A control keeps a Tab it types itself.
bool typesTabs(const QWidget* widget) {
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        return !text->tabChangesFocus() && !text->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !plain->tabChangesFocus() && !plain->isReadOnly();
    }
    return false;
}

QString nameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) {
        return widget->objectName();
    }
    if (!widget->accessibleName().isEmpty()) {
        return widget->accessibleName();
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

// "<window title>|<control>" of the focus lines.
QByteArray placeOf(const QWidget* widget) {
    return (widget->window()->windowTitle() + QLatin1Char('|') + nameOf(widget)).toUtf8();
}

// A list that takes the focus tells its current row and its count of rows,
// and from then on each change of its current row.
void logList(QAbstractItemView* list) {
    if (list->model() == nullptr || list->selectionModel() == nullptr) {
        return;
    }
    std::printf("QZMQTAPP: list %s %d %d\n", placeOf(list).constData(), list->currentIndex().row(),
                list->model()->rowCount(list->rootIndex()));
    if (list->property("mqtRowsTold").toBool()) {
        return;
    }
    list->setProperty("mqtRowsTold", true);
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list,
                     [list](const QModelIndex& current) {
                         std::printf("QZMQTAPP: row %s %d\n", placeOf(list).constData(),
                                     current.row());
                         std::fflush(stdout);
                     });
}

void logFocus(QWidget* /*old*/, QWidget* now) {
    if (now == nullptr) {
        return;
    }
    QWidget* window = now->window();
    const QPoint at = now->mapTo(window, QPoint(0, 0));
    std::printf("QZMQTAPP: focus %s %d %d %d %d\n", placeOf(now).constData(), at.x(), at.y(),
                now->width(), now->height());
    if (auto* list = qobject_cast<QAbstractItemView*>(now)) {
        logList(list);
    }
    std::fflush(stdout);
}

} // namespace

MQTReadingOrderFocus::MQTReadingOrderFocus(QObject* parent)
    : QObject(parent) {}

void MQTReadingOrderFocus::install() {
    auto* application = qApp;
    if (application == nullptr) {
        return;
    }
    application->installEventFilter(new MQTReadingOrderFocus(application));
    if (std::getenv("MQT_LOG_FOCUS") != nullptr) {
        QObject::connect(application, &QApplication::focusChanged, application, logFocus);
    }
}

namespace {

// Rows from the top: a control whose top lies above the middle of a
// control already in the row joins it, so that the buttons beside a list
// read after the list, not before it; each row is read from left to right,
// the controls one under the other in a column from the top.
void sortInRows(std::vector<Placed>& placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
    for (size_t first = 0; first < placed.size();) {
        size_t end = first + 1;
        int reach = placed[first].rect.center().y();
        while (end < placed.size() && placed[end].rect.top() < reach) {
            reach = std::max(reach, placed[end].rect.center().y());
            ++end;
        }
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Placed& a, const Placed& b) { return a.rect.x() < b.rect.x(); });
        first = end;
    }
}

// Columns from the left, those whose widths overlap one column, each in
// rows.
void sortInColumns(std::vector<Placed>& placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.x() < b.rect.x(); });
    for (size_t first = 0; first < placed.size();) {
        size_t end = first + 1;
        int right = placed[first].rect.right();
        while (end < placed.size() && placed[end].rect.x() <= right) {
            right = std::max(right, placed[end].rect.right());
            ++end;
        }
        std::vector<Placed> column(placed.begin() + static_cast<std::ptrdiff_t>(first),
                                   placed.begin() + static_cast<std::ptrdiff_t>(end));
        sortInRows(column);
        std::copy(column.begin(), column.end(),
                  placed.begin() + static_cast<std::ptrdiff_t>(first));
        first = end;
    }
}

bool isBlock(const QWidget* widget) {
    return widget->property(MQTReadingOrderFocus::kReadingBlock).toBool();
}

// The stops inside `within` (the window or a block of it) in reading order.
QList<QWidget*> readWithin(QWidget* window, QWidget* within) {
    std::vector<Placed> placed;
    const auto place = [&](QWidget* widget) {
        if (std::none_of(placed.begin(), placed.end(),
                         [&](const Placed& each) { return each.widget == widget; })) {
            placed.push_back({widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())});
        }
    };
    for (QWidget* widget : within->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible() || !widget->isEnabled() ||
            (widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus ||
            widget->focusProxy() != nullptr) {
            continue;
        }
        // The outermost block below `within` that holds it stands for it.
        QWidget* item = widget;
        for (QWidget* inside = widget->parentWidget(); inside != nullptr && inside != within;
             inside = inside->parentWidget()) {
            if (isBlock(inside)) {
                item = inside;
            }
        }
        place(item);
    }
    if (within->property(MQTReadingOrderFocus::kReadsByColumns).toBool()) {
        sortInColumns(placed);
    } else {
        sortInRows(placed);
    }
    QList<QWidget*> ordered;
    for (const Placed& each : placed) {
        if (isBlock(each.widget)) {
            ordered.append(readWithin(window, each.widget));
        } else {
            ordered.push_back(each.widget);
        }
    }
    return ordered;
}

} // namespace

namespace {

// The buttons of which one alone is on (an exclusive group, or the radio
// buttons of one parent): the group, or the parent; null for another
// control.
const QObject* exclusiveSetOf(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button == nullptr || !button->isCheckable()) {
        return nullptr;
    }
    if (const QButtonGroup* group = button->group()) {
        return group->exclusive() ? group : nullptr;
    }
    return button->autoExclusive() ? button->parentWidget() : nullptr;
}

} // namespace

QList<QWidget*> MQTReadingOrderFocus::stops(QWidget* window) {
    QList<QWidget*> order = readWithin(window, window);
    // A set of exclusive buttons is one stop, at the place of its first
    // button: the button that is on, else the first (the arrows choose
    // among them).
    for (qsizetype first = 0; first < order.size(); ++first) {
        const QObject* set = exclusiveSetOf(order[first]);
        if (set == nullptr) {
            continue;
        }
        qsizetype chosen = first;
        for (qsizetype each = first; each < order.size(); ++each) {
            if (exclusiveSetOf(order[each]) == set &&
                static_cast<QAbstractButton*>(order[each])->isChecked()) {
                chosen = each;
                break;
            }
        }
        order[first] = order[chosen];
        for (qsizetype each = order.size() - 1; each > first; --each) {
            if (exclusiveSetOf(order[each]) == set) {
                order.removeAt(each);
            }
        }
    }
    return order;
}

void MQTReadingOrderFocus::focusFirstStop(QWidget* window) {
    const QList<QWidget*> order = stops(window);
    if (!order.isEmpty()) {
        order.first()->setFocus(Qt::OtherFocusReason);
    }
}

// A control that Tab brings the focus to is scrolled into sight in every
// scrolled area it lies in: Qt scrolls an area only for a Tab that starts
// inside it, so the focus coming in from outside (the main window's strip
// to its settings column) could stay out of sight.
void revealTabbedTo(QWidget* widget) {
    for (QWidget* inside = widget->parentWidget(); inside != nullptr;
         inside = inside->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(inside);
            area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(widget)) {
            area->ensureWidgetVisible(widget);
        }
    }
}

bool MQTReadingOrderFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            revealTabbedTo(widget);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if ((!forward && !back) || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    // The key as it reaches the control with the focus, once; a pop-up
    // (a menu, a list opened from a box) keeps its keys.
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || watched != focused || QApplication::activePopupWidget() != nullptr ||
        typesTabs(focused)) {
        return false;
    }
    QWidget* window = focused->window();
    if (qobject_cast<QMainWindow*>(window) != nullptr &&
        !window->property(kReadingOrder).toBool()) {
        return false;
    }
    const QList<QWidget*> order = stops(window);
    if (order.isEmpty()) {
        return false;
    }
    // The stop that holds the focus: the control, or the one it is part of.
    qsizetype at = -1;
    for (QWidget* inside = focused; inside != nullptr && inside != window && at < 0;
         inside = inside->parentWidget()) {
        at = order.indexOf(inside);
    }
    // A button of an exclusive set whose stop is another of its buttons.
    if (const QObject* set = exclusiveSetOf(focused); at < 0 && set != nullptr) {
        at = std::find_if(order.begin(), order.end(),
                          [set](const QWidget* stop) { return exclusiveSetOf(stop) == set; }) -
             order.begin();
        at = at < order.size() ? at : -1;
    }
    const qsizetype count = order.size();
    const qsizetype next =
        at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    order[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace qmk::ui

/*
 * Turns menu and pop-up entries that are marked as separators into real ones shortly before the
 * list is shown. attachTo() hooks the update to a menu's aboutToShow signal or to a pop-up's mouse
 * and key presses. marksSeparator() then decides for each entry, by its title or by the view model
 * it carries.
 */
#include "qmk/ui/views/QMKMenuDelegate.h"

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QVariant>

#include <any>

namespace qmk::ui {

namespace {

// Shows the pop-up's list only after its entries have been brought up to date.
class MenuDelegatePopUpWatch : public QObject {
public:
    // The pop-up owns the watch and deletes it. The delegate is held by reference, so it must live
    // as long as the pop-up.
    MenuDelegatePopUpWatch(QMKMenuDelegate& delegate, QComboBox& popUp)
        : QObject(&popUp)
        , delegate_(delegate)
        , popUp_(popUp) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &popUp_ &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
            delegate_.menuNeedsUpdate(&popUp_);
        }
        // The event is not swallowed: the combo box handles it next, with its entries already
        // updated.
        return QObject::eventFilter(watched, event);
    }

private:
    QMKMenuDelegate& delegate_;
    QComboBox& popUp_;
};

} // namespace

QMKMenuDelegate::QMKMenuDelegate(QObject* parent)
    : QObject(parent) {}

const char* QMKMenuDelegate::separatorTitle() {
    return "***isSeparator***";
}

void QMKMenuDelegate::attachTo(QMenu* menu) {
    if (!menu) {
        return;
    }
    // With this as context, the connection ends when either the menu or the delegate is destroyed.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { menuNeedsUpdate(menu); });
}

void QMKMenuDelegate::attachTo(QComboBox* popUp) {
    if (!popUp) {
        return;
    }
    popUp->installEventFilter(new MenuDelegatePopUpWatch(*this, *popUp));
}

QVariant
QMKMenuDelegate::representedObjectValue(const std::shared_ptr<QMKObjectViewModel>& object) {
    return QVariant::fromValue(object);
}

std::shared_ptr<QMKObjectViewModel> QMKMenuDelegate::representedObject(const QVariant& data) {
    if (!data.canConvert<std::shared_ptr<QMKObjectViewModel>>()) {
        return nullptr;
    }
    return data.value<std::shared_ptr<QMKObjectViewModel>>();
}

bool QMKMenuDelegate::marksSeparator(const QString& title, const QVariant& data) {
    if (title == QLatin1String(separatorTitle())) {
        return true;
    }
    const auto object = representedObject(data);
    if (!object) {
        return false;
    }
    // A class without the key answers nothing, and the entry stays.
    const std::any value = object->valueForKey("isSeparator");
    // Matches the exact type: a bool counts, an int of 1 does not.
    const bool* flag = std::any_cast<bool>(&value);
    return flag && *flag;
}

void QMKMenuDelegate::menuNeedsUpdate(QMenu* menu) {
    if (!menu) {
        return;
    }
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->isSeparator() || !marksSeparator(action->text(), action->data())) {
            continue;
        }
        QAction* separator = new QAction(menu);
        separator->setSeparator(true);
        // Inserted before the marked action is removed, since that action marks the place.
        menu->insertAction(action, separator);
        menu->removeAction(action);
        // An action with another parent is taken out of the menu but left to its owner.
        if (action->parent() == menu) {
            action->deleteLater();
        }
    }
}

void QMKMenuDelegate::menuNeedsUpdate(QComboBox* popUp) {
    if (!popUp) {
        return;
    }
    // The choice stays where it was: the bound selection hears nothing.
    const QSignalBlocker blocker(popUp);
    const int current = popUp->currentIndex();
    const int count = popUp->count();
    for (int index = 0; index < count; ++index) {
        // Qt's combo box marks its separators this way, so entries replaced earlier are skipped.
        if (popUp->itemData(index, Qt::AccessibleDescriptionRole).toString() ==
            QLatin1String("separator")) {
            continue;
        }
        if (!marksSeparator(popUp->itemText(index), popUp->itemData(index, Qt::UserRole))) {
            continue;
        }
        // The insertion pushes the marked entry to index + 1, where it is removed. The count is
        // unchanged, so the loop's limit and the saved current index still fit.
        popUp->insertSeparator(index);
        popUp->removeItem(index + 1);
    }
    popUp->setCurrentIndex(current);
}

} // namespace qmk::ui

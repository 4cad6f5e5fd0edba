// The grouped pop-up's menu.
#include "qmk/ui/views/MQTGroupSeparatePopUpButton.h"

namespace qmk::ui {

MQTGroupSeparatePopUpButton::MQTGroupSeparatePopUpButton(QWidget* parent)
    : QPushButton(parent) {}

void MQTGroupSeparatePopUpButton::setSelectedObjectAccess(
    std::function<QVariant()> getter, std::function<void(const QVariant&)> setter) {
    selected_ = std::move(getter);
    setSelected_ = std::move(setter);
}

QString MQTGroupSeparatePopUpButton::displayText(const QVariant& object) const {
    return object.toMap().value(displayPropertyName_).toString();
}

QVariantList MQTGroupSeparatePopUpButton::children(const QVariant& object) const {
    return object.toMap().value(itemPropertyName_).toList();
}

void MQTGroupSeparatePopUpButton::remakePopUpMenu() {
    QMenu* old = menu_;
    const QVariant selected = selected_ ? selected_() : QVariant();
    if (selected.isValid() && !selected.toMap().isEmpty()) {
        QVariantList objects{selected};
        if (content_) {
            objects.append(content_());
        }
        menu_ = makeMenu(objects, false, this);
    } else {
        menu_ = new QMenu(this);
    }
    setMenu(menu_);
    if (old) {
        old->deleteLater();
    }
    setText(displayText(selected));
}

QMenu* MQTGroupSeparatePopUpButton::makeMenu(const QVariantList& objects, bool withAction,
                                             QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (const QVariant& object : objects) {
        const QString text = displayText(object);
        if (text.isEmpty()) {
            continue;
        }
        QAction* item = menu->addAction(text);
        const QVariantList nested = children(object);
        if (!nested.isEmpty()) {
            QMenu* submenu = makeMenu(nested, true, menu);
            submenu->setTitle(text);
            item->setMenu(submenu);
        } else if (withAction) {
            connect(item, &QAction::triggered, this, [this, item] { selectMenuItem(item); });
        }
    }
    return menu;
}

void MQTGroupSeparatePopUpButton::selectMenuItem(QAction* item) {
    const auto* submenu = qobject_cast<QMenu*>(item->parent());
    const QString parentTitle = submenu ? submenu->title() : QString();
    const QVariantList groups = content_ ? content_() : QVariantList();
    for (const QVariant& group : groups) {
        if (displayText(group) != parentTitle) {
            continue;
        }
        for (const QVariant& child : children(group)) {
            if (displayText(child) == item->text()) {
                if (setSelected_) {
                    setSelected_(child);
                }
                break;
            }
        }
    }
    if (action_) {
        action_(item);
    }
}

} // namespace qmk::ui

// A pop-up that shows a grouped menu: the selected object first, then one
// item per group object with a submenu of its children (nested as deep as the
// children go). Objects are maps; displayPropertyName names an object's text,
// itemPropertyName its list of children. Only submenu items act: choosing one
// writes the first child of that text, under the group of its parent's text
// (the last matching group decides), as the selection, then sends the
// action. Without a selected object the menu is empty. The owner calls
// remakePopUpMenu whenever the content or the selection changes.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVariant>

#include <functional>

namespace qmk::ui {

class MQTGroupSeparatePopUpButton : public QPushButton {
public:
    explicit MQTGroupSeparatePopUpButton(QWidget* parent = nullptr);

    void setDisplayPropertyName(const QString& name) { displayPropertyName_ = name; }
    void setItemPropertyName(const QString& name) { itemPropertyName_ = name; }
    void setContentGetter(std::function<QVariantList()> getter) { content_ = std::move(getter); }
    void setSelectedObjectAccess(std::function<QVariant()> getter,
                                 std::function<void(const QVariant&)> setter);
    void setAction(std::function<void(QAction*)> action) { action_ = std::move(action); }

    // Builds the menu again and shows the selected object's text.
    void remakePopUpMenu();
    QMenu* popUpMenu() const { return menu_; }
    // The action of a submenu item.
    void selectMenuItem(QAction* item);

private:
    QMenu* makeMenu(const QVariantList& objects, bool withAction, QWidget* parent);
    QString displayText(const QVariant& object) const;
    QVariantList children(const QVariant& object) const;

    QString displayPropertyName_;
    QString itemPropertyName_;
    std::function<QVariantList()> content_;
    std::function<QVariant()> selected_;
    std::function<void(const QVariant&)> setSelected_;
    std::function<void(QAction*)> action_;
    QMenu* menu_ = nullptr;
};

} // namespace qmk::ui

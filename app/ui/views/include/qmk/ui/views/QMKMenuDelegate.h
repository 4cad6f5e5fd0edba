// The delegate of pop-up menus whose entries are bound to lists of view
// models (layout types, favourites, paper sizes, frame sizes, printers):
// before the menu shows, an entry titled "***isSeparator***", or one whose
// represented object answers "isSeparator" with true, becomes a separator in
// its place. An entry without a represented object, or whose object has no
// such key, stays. The number of entries does not change. Works on a menu
// (the represented object in the action's data) and on a pop-up button's
// list (in the item's Qt::UserRole data). Main thread only.
#pragma once

#include <QObject>

#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QVariant;

namespace qmk::ui {

class QMKObjectViewModel;

class QMKMenuDelegate : public QObject {
public:
    explicit QMKMenuDelegate(QObject* parent = nullptr);

    // The title that marks a separator entry.
    static const char* separatorTitle();

    // Runs menuNeedsUpdate whenever the menu or the pop-up's list is about to show.
    void attachTo(QMenu* menu);
    void attachTo(QComboBox* popUp);

    void menuNeedsUpdate(QMenu* menu);
    void menuNeedsUpdate(QComboBox* popUp);

    // The represented object kept in an entry's data.
    static QVariant representedObjectValue(const std::shared_ptr<QMKObjectViewModel>& object);
    static std::shared_ptr<QMKObjectViewModel> representedObject(const QVariant& data);

private:
    static bool marksSeparator(const QString& title, const QVariant& data);
};

} // namespace qmk::ui

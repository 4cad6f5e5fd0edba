// The print history and favourites dialog ("PrintHistoryWindow", opened by
// the main window), with its add-favourite dialog under
// "addFavoriteSettingWindow". Besides its actions it tells the view model
// which of its two tables has the focus (when a table becomes the focus
// widget; anything else leaves both flags as they were), keeps disabled
// favourites (the printer's default, in row 0) from being selected by click
// or key, and refuses a favourite dragged to the top, so the default stays
// first. The history entry chosen with Apply is named beside the button
// ("applyChoiceLabel"), since it is applied only at OK; deleting it clears
// the name.
#pragma once

#include "qmk/ui/shell/QMKDialogWindowController.h"
#include "qmk/ui/views/MQTTableRowDragAndDropSorterDelegate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class QTableView;

namespace qmk::ui {

class MQTFavoriteTableRowDragAndDropSorter;

class QMKPrintHistoryWindowController : public QMKDialogWindowController,
                                        public MQTTableRowDragAndDropSorterDelegate {
public:
    QMKPrintHistoryWindowController();
    ~QMKPrintHistoryWindowController() override;

    // The favourites table: whether the item at the row is enabled; any
    // other table: yes.
    bool shouldSelectRow(QTableView* table, int row) const;
    // The favourites table: no for row 0; any other table: yes.
    bool shouldDropAt(QTableView* table, int row) override;

    // The favourites' row sorter; null until the window has loaded.
    MQTFavoriteTableRowDragAndDropSorter* dragAndDropSorter() const {
        return dragAndDropSorter_.get();
    }

protected:
    void windowDidLoad() override;

private:
    QTableView* historyTable() const;
    QTableView* favoriteTable() const;
    void focusDidChange(QWidget* now);
    size_t historyCount() const;
    // The entry chosen with Apply (the current one when Apply was sent),
    // followed through the deletions of entries.
    void noteApplyChoice(int32_t index);
    void forgetDeletedEntry(int32_t index);
    void showApplyChoice();

    std::unique_ptr<MQTFavoriteTableRowDragAndDropSorter> dragAndDropSorter_;
    QMetaObject::Connection focusConnection_;
    int32_t applyChoice_ = -1;
    std::string applyChoiceName_;
};

} // namespace qmk::ui

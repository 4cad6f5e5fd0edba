// The favourites' row sorter: before the reordered list is written it
// clears the current favourite (the clearing is the dialog's), and it
// leaves the selection alone afterwards.
#pragma once

#include "qmk/ui/views/MQTTableRowDragAndDropSorter.h"

namespace qmk::ui {

class MQTFavoriteTableRowDragAndDropSorter : public MQTTableRowDragAndDropSorter {
public:
    using MQTTableRowDragAndDropSorter::MQTTableRowDragAndDropSorter;

    void setClearCurrentFavorite(std::function<void()> clear) { clear_ = std::move(clear); }

protected:
    void contentsWillUpdate() override;
    void contentsDidUpdate(QTableView* table, int row) override;

private:
    std::function<void()> clear_;
};

} // namespace qmk::ui

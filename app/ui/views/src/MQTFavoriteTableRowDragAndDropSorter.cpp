// The favourites' row sorter's hooks.
#include "qmk/ui/views/MQTFavoriteTableRowDragAndDropSorter.h"

namespace qmk::ui {

void MQTFavoriteTableRowDragAndDropSorter::contentsWillUpdate() {
    if (clear_) {
        clear_();
    }
}

void MQTFavoriteTableRowDragAndDropSorter::contentsDidUpdate(QTableView*, int) {}

} // namespace qmk::ui

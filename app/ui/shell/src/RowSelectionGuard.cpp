/*
 * Asks the owner's callback about the rows a command would select or toggle, then hands the whole
 * command to the base class or drops it.
 */
#include "RowSelectionGuard.h"

namespace qmk::ui {

RowSelectionGuard::RowSelectionGuard(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent) {}

void RowSelectionGuard::select(const QItemSelection& selection, SelectionFlags command) {
    // A bare Clear or Deselect is passed on unasked.
    const bool adds = command & (Select | Toggle);
    if (adds && shouldSelectRow_) {
        for (const QItemSelectionRange& range : selection) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                if (!shouldSelectRow_(row)) {
                    return;
                }
            }
        }
    }
    QItemSelectionModel::select(selection, command);
}

} // namespace qmk::ui

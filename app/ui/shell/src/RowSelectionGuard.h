// A table's selection that asks before it selects: a selection that would
// take in a row the owner refuses is not made, whether it comes from a
// click or from the keyboard, and the rows selected before stay selected.
// Main thread only.
#pragma once

#include <QItemSelectionModel>

#include <functional>

namespace qmk::ui {

class RowSelectionGuard : public QItemSelectionModel {
public:
    using ShouldSelectRow = std::function<bool(int row)>;

    RowSelectionGuard(QAbstractItemModel* model, QObject* parent);

    // Without an answer every row may be selected.
    void setShouldSelectRow(ShouldSelectRow shouldSelectRow) {
        shouldSelectRow_ = std::move(shouldSelectRow);
    }

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, SelectionFlags command) override;

private:
    ShouldSelectRow shouldSelectRow_;
};

} // namespace qmk::ui

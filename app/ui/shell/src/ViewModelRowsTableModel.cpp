#include "ViewModelRowsTableModel.h"

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

namespace qmk::ui {

ViewModelRowsTableModel::ViewModelRowsTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(std::move(columns)) {}

void ViewModelRowsTableModel::setRows(Rows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ViewModelRowsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ViewModelRowsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ViewModelRowsTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount()) {
        return {};
    }
    const auto& row = rows_[static_cast<size_t>(index.row())];
    const auto& column = columns_[static_cast<size_t>(index.column())];
    return row && column.read ? QVariant(column.read(*row)) : QVariant();
}

QVariant ViewModelRowsTableModel::headerData(int section, Qt::Orientation orientation,
                                             int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return columns_[static_cast<size_t>(section)].title;
}

Qt::ItemFlags ViewModelRowsTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace qmk::ui

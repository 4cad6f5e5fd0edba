/*
 * Serves a list of shared view models to Qt's views as a flat, read-only table, calling a column's
 * reader afresh each time a view asks for a cell's text. The rows and the two rules are replaced
 * inside a model reset, so attached views drop their indexes and selection and ask again for
 * texts, fonts and flags. Nothing here listens to the row objects, so a text that changes inside
 * one shows only when a view next asks.
 */
#include "ViewModelRowsTableModel.h"

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

#include <QFont>

namespace qmk::ui {

ViewModelRowsTableModel::ViewModelRowsTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(std::move(columns)) {}

void ViewModelRowsTableModel::setRows(Rows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ViewModelRowsTableModel::setHeadingRule(
    std::function<bool(const QMKObjectViewModel& row)> rule) {
    beginResetModel();
    heading_ = std::move(rule);
    endResetModel();
}

bool ViewModelRowsTableModel::isHeading(int row) const {
    if (!heading_ || row < 0 || row >= rowCount()) {
        return false;
    }
    const auto& held = rows_[static_cast<size_t>(row)];
    // The rule takes a reference, so a null row is never handed to it and is no heading.
    return held && heading_(*held);
}

void ViewModelRowsTableModel::setEnabledRule(
    std::function<bool(const QMKObjectViewModel& row)> rule) {
    beginResetModel();
    enabled_ = std::move(rule);
    endResetModel();
}

bool ViewModelRowsTableModel::isEnabledRow(int row) const {
    // Checked before the cast, which would turn -1 into a huge index.
    if (row < 0 || row >= rowCount()) {
        return false;
    }
    const auto& held = rows_[static_cast<size_t>(row)];
    // A null row is enabled while there is no rule and disabled once there is one.
    return !enabled_ || (held && enabled_(*held));
}

int ViewModelRowsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ViewModelRowsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ViewModelRowsTableModel::data(const QModelIndex& index, int role) const {
    // Answered before the display check below, which returns nothing for other roles.
    if (role == Qt::FontRole && index.isValid() && isHeading(index.row())) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount()) {
        return {};
    }
    const auto& row = rows_[static_cast<size_t>(index.row())];
    const auto& column = columns_[static_cast<size_t>(index.column())];
    // A null row or a column without a reader gives an empty cell.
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
    return index.isValid() && isEnabledRow(index.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                                        : Qt::NoItemFlags;
}

} // namespace qmk::ui

// A read-only table over a list of view models: one row per view model,
// each column a text read from its row by the column's reader; a heading
// row (one the heading rule names) is shown in bold, and a row the enabled
// rule refuses is shown disabled (greyed, as the desktop's lists show it).
// Whether a row may be selected is asked of the table's owner
// (RowSelectionGuard).
// Main thread only.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qmk::ui {

class QMKObjectViewModel;

class ViewModelRowsTableModel : public QAbstractTableModel {
public:
    using Rows = std::vector<std::shared_ptr<QMKObjectViewModel>>;
    using Reader = std::function<QString(const QMKObjectViewModel& row)>;
    struct Column {
        QString title;
        Reader read;
    };

    ViewModelRowsTableModel(std::vector<Column> columns, QObject* parent);

    void setRows(Rows rows);
    const Rows& rows() const { return rows_; }
    // Which rows are headings (none without a rule).
    void setHeadingRule(std::function<bool(const QMKObjectViewModel& row)> rule);
    bool isHeading(int row) const;
    // Which rows are enabled (every one without a rule).
    void setEnabledRule(std::function<bool(const QMKObjectViewModel& row)> rule);
    bool isEnabledRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Column> columns_;
    Rows rows_;
    std::function<bool(const QMKObjectViewModel& row)> heading_;
    std::function<bool(const QMKObjectViewModel& row)> enabled_;
};

} // namespace qmk::ui

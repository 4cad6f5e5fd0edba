// The job table's columns and cells over the job list model: six columns,
// each identified by its number, sortable by a click on its header (the
// next rebuild of the rows restores folder order).
#pragma once

#include "PrintJobModel.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class QTableView;

class PrintJobTableViewDataSource : public QAbstractTableModel {
public:
    struct ColumnDescription {
        int identifier;
        const char* titleKey;
        int width;
        Qt::Alignment alignment; // of header and cells
    };

    explicit PrintJobTableViewDataSource(PrintJobModel& model, QObject* parent = nullptr);

    // The six column descriptions.
    static const std::vector<ColumnDescription>& columns();
    // Rows are selected whole, one at a time; every column is added with
    // its width, and a header click sorts.
    void setup(QTableView* tableView);
    // Shows the model's rows again (the table keeps the selected row index).
    // A column too narrow for a header or cell it now shows is widened to
    // show it whole; a width the user chose stays until wider text comes.
    void reloadData();
    // The text of a cell for the column's identifier; empty for any other.
    static QString text(const PrintJob& job, int identifier);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A header click: sorts the model by the column and shows it.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void widenToFit();

    PrintJobModel& model_;
    QTableView* tableView_ = nullptr;
    // Per column, the widest text it was widened for.
    std::vector<int> fitted_;
};

// The job table's data source.
#include "PrintJobTableViewDataSource.h"

#include "LocalizedStrings.h"

#include <algorithm>

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

// Presents the model's rows to a Qt table view, holding no copy of them: cells are read from the
// model when the view asks. Qt's column numbers are positions in the column list, and each
// position leads to the identifier that the model's sort and the cell texts use. After the rows
// change, reloadData must be called so that the view drops what it knew and the columns are
// widened where needed. A header click sorts the model and then reloads in the same way.
PrintJobTableViewDataSource::PrintJobTableViewDataSource(PrintJobModel& model, QObject* parent)
    : QAbstractTableModel(parent)
    , model_(model) {}

const std::vector<PrintJobTableViewDataSource::ColumnDescription>&
PrintJobTableViewDataSource::columns() {
    // Position and identifier differ: position 0 holds identifier 1, the document name. Reordering
    // the entries moves the columns on screen without changing what they sort by.
    static const std::vector<ColumnDescription> descriptions = {
        {PrintJobModel::DocumentName, "IDS_PJM_MAIN_DOCUMENT_NAME", 120, Qt::AlignLeft},
        {PrintJobModel::Status, "IDS_PJM_MAIN_STATUS", 100, Qt::AlignLeft},
        {PrintJobModel::TotalPage, "IDS_PJM_MAIN_TOTALPAGE", 60, Qt::AlignRight},
        {PrintJobModel::PrintTime, "IDS_PJM_MAIN_PRINT_TIME", 150, Qt::AlignLeft},
        {PrintJobModel::PrinterName, "IDS_PJM_MAIN_PRINTERNAME", 120, Qt::AlignLeft},
        {PrintJobModel::PrinterConnection, "IDS_PJM_MAIN_PRINTER_CONNECTION", 120, Qt::AlignLeft},
    };
    return descriptions;
}

void PrintJobTableViewDataSource::setup(QTableView* tableView) {
    tableView_ = tableView;
    tableView->setModel(this);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are chosen whole: Tab goes on to the buttons rather than through
    // a row's cells.
    tableView->setTabKeyNavigation(false);
    tableView->verticalHeader()->hide();
    for (std::size_t i = 0; i < columns().size(); ++i) {
        tableView->setColumnWidth(static_cast<int>(i), columns()[i].width);
    }
    // No sort until the user asks for one: the rows keep folder order.
    tableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the header's current indicator, so the indicator is
    // cleared first. sort() ignores column -1, which also keeps widenToFit away from fitted_
    // before it is sized below.
    tableView->setSortingEnabled(true);
    fitted_.assign(columns().size(), 0);
    widenToFit();
}

void PrintJobTableViewDataSource::reloadData() {
    // The rows have already changed in the model by now; the reset makes the view ask for counts
    // and cells afresh, and its modelReset signal reaches other listeners before the widths are
    // fitted.
    beginResetModel();
    endResetModel();
    widenToFit();
}

void PrintJobTableViewDataSource::widenToFit() {
    if (!tableView_) {
        return;
    }
    for (std::size_t i = 0; i < columns().size(); ++i) {
        const int column = static_cast<int>(i);
        // Remembered because resizeColumnToContents overwrites it, and may leave the column
        // narrower than it was.
        const int width = tableView_->columnWidth(column);
        // The width its header and cells ask for (the header's included).
        tableView_->resizeColumnToContents(column);
        const int needed = tableView_->columnWidth(column);
        const bool wider = needed > fitted_[i];
        fitted_[i] = std::max(fitted_[i], needed);
        // With a width of 120 and a need of 90, the column stays at 120 and 90 is noted. A later
        // need of 150 widens it to 150. If the user then narrows it to 80, the same need is not
        // greater than the noted 150, so 80 stays until some text needs more.
        tableView_->setColumnWidth(column, wider ? std::max(width, needed) : width);
    }
}

QString PrintJobTableViewDataSource::text(const PrintJob& job, int identifier) {
    switch (identifier) {
    case PrintJobModel::DocumentName:
        return QString::fromStdString(job.documentName);
    case PrintJobModel::Status:
        return QString::fromStdString(localizedString(PrintJob::statusTextKey(job.status)));
    case PrintJobModel::TotalPage:
        return QString::number(job.pageNum);
    case PrintJobModel::PrintTime:
        // A job whose time stamp could not be read shows an empty cell.
        if (!job.date) {
            return {};
        }
        // Shown in local time, the zone in which the time stamp was read.
        return QLocale::system().toString(
            QDateTime::fromSecsSinceEpoch(static_cast<qint64>(*job.date)), QLocale::ShortFormat);
    case PrintJobModel::PrinterName:
        return QString::fromStdString(job.printerName);
    case PrintJobModel::PrinterConnection:
        return QString::fromStdString(job.displayPortName);
    default:
        return {};
    }
}

int PrintJobTableViewDataSource::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invalid root index has rows, and a cell has no children.
    return parent.isValid() ? 0 : static_cast<int>(model_.printJobs().size());
}

int PrintJobTableViewDataSource::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns().size());
}

QVariant PrintJobTableViewDataSource::data(const QModelIndex& index, int role) const {
    // The bounds are checked against the model's present rows, so an index from before a rebuild
    // that shortened the list gives an empty value instead of reading past the end.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const ColumnDescription& column = columns()[static_cast<std::size_t>(index.column())];
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    return text(model_.printJobs()[static_cast<std::size_t>(index.row())], column.identifier);
}

QVariant PrintJobTableViewDataSource::headerData(int section, Qt::Orientation orientation,
                                                 int role) const {
    // Only the horizontal header has titles; the vertical one is hidden.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    const ColumnDescription& column = columns()[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(localizedString(column.titleKey));
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags PrintJobTableViewDataSource::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void PrintJobTableViewDataSource::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) {
        return;
    }
    // The position is turned into the model's identifier, so a click on position 2 sorts by
    // identifier 3, the page count.
    model_.sortUsingDescriptor(columns()[static_cast<std::size_t>(column)].identifier,
                               order == Qt::AscendingOrder);
    // The model's sort tells nobody, so the view is refreshed from here.
    reloadData();
}

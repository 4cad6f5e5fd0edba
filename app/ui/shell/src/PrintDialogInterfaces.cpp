#include "PrintDialogInterfaces.h"

#include "DialogRows.h"
#include "DialogWidgets.h"
#include "RowSelectionGuard.h"
#include "ViewModelRowsTableModel.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/views/MQTFavoriteTableView.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using PW = DialogWidgets;
using PrintTree = std::unique_ptr<QWidget>;
using Rows = ViewModelRowsTableModel::Rows;

// The rows a list key holds, whatever its element class.
template <class V> bool printRowsOf(const std::any& value, Rows& out) {
    return ListEntriesOf<V>::listOf(value, out);
}

Rows printRows(const std::any& value) {
    Rows rows;
    printRowsOf<QMKFavoriteInfoViewModel>(value, rows) ||
        printRowsOf<QMKPrintHistoryInfoViewModel>(value, rows) ||
        printRowsOf<QMKItemContentViewModel>(value, rows) ||
        printRowsOf<QMKObjectViewModel>(value, rows);
    return rows;
}

// A column reading a text key of its row.
ViewModelRowsTableModel::Column textColumn(const char* titleKey, const char* key) {
    return {titleKey ? PW::text(titleKey) : QString(),
            [key](const QMKObjectViewModel& row) { return PW::textOf(row.valueForKey(key)); }};
}

// A column reading the print time of its row.
ViewModelRowsTableModel::Column printTimeColumn() {
    return {PW::text("IDS_DLG_PRINTHISTORY_DATE"), [](const QMKObjectViewModel& row) {
                const std::any time = row.valueForKey("printTime");
                const auto* held = std::any_cast<std::shared_ptr<QMKDateTimeViewModel>>(&time);
                return held && *held ? PW::textOf((*held)->valueForKey("dateTime")) : QString();
            }};
}

// A table over a view-model list key whose selected row is the index key
// (none for a null index: the table shows only). Its selection asks the
// RowSelectionGuard, whose answer the controller gives.
QTableView* boundTable(QTableView* table, const char* name, const char* listPath,
                       const char* indexPath,
                       std::vector<ViewModelRowsTableModel::Column> columns) {
    table->setObjectName(QLatin1String(name));
    auto* rows = new ViewModelRowsTableModel(std::move(columns), table);
    table->setModel(rows);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(indexPath ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* guard = new RowSelectionGuard(rows, table);
    table->setSelectionModel(guard);
    // Set while the bindings show a value, so the selection they make is
    // not written back.
    const auto showing = std::make_shared<bool>(false);
    const auto showIndex = [table, showing](const std::any& value) {
        const auto row = PW::numberOf(value);
        *showing = true;
        if (row && *row >= 0 && *row < table->model()->rowCount()) {
            table->selectRow(static_cast<int>(*row));
        } else {
            table->clearSelection();
        }
        *showing = false;
    };
    WidgetBinding::bindWith(table, listPath,
                            [rows, indexPath, showIndex](QWidget* widget, const std::any& value) {
                                rows->setRows(printRows(value));
                                // The index may have come before the list.
                                if (!indexPath) {
                                    return;
                                }
                                for (WidgetBinding* binding : WidgetBinding::bindingsIn(widget)) {
                                    if (binding->keyPathBinding().keyPath() == indexPath) {
                                        showIndex(binding->keyPathBinding().value());
                                    }
                                }
                            });
    if (!indexPath) {
        return table;
    }
    WidgetBinding* index = WidgetBinding::bindWith(
        table, indexPath, [showIndex](QWidget*, const std::any& value) { showIndex(value); });
    QObject::connect(guard, &QItemSelectionModel::selectionChanged, index, [guard, index, showing] {
        const QModelIndexList selected = guard->selectedRows();
        if (!*showing && !selected.isEmpty()) {
            PW::writeNumber(index->keyPathBinding(), selected.first().row());
        }
    });
    return table;
}

// A table of settings by their names and values: a row without a value
// heads the rows under it (the tone curve's channels), its name across
// both columns in bold.
QTableView* settingsTable(QWidget* window, const char* name, const char* listPath) {
    QTableView* table = boundTable(new QTableView(window), name, listPath, nullptr,
                                   {textColumn("IDS_DLG_PRINTHISTORY_ITEM", "item"),
                                    textColumn("IDS_DLG_PRINTHISTORY_VALUE", "content")});
    // The names whole, the values in the rest.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* rows = static_cast<ViewModelRowsTableModel*>(table->model());
    rows->setHeadingRule([](const QMKObjectViewModel& row) {
        return PW::textOf(row.valueForKey("content")).isEmpty() &&
               !PW::textOf(row.valueForKey("item")).isEmpty();
    });
    QObject::connect(rows, &QAbstractItemModel::modelReset, table, [table, rows] {
        table->clearSpans();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->isHeading(row)) {
                table->setSpan(row, 0, 1, rows->columnCount());
            }
        }
    });
    return table;
}

// A title over a table, in a column of the grid from the row on.
void titledTable(QGridLayout* grid, int row, int column, const char* titleKey, QTableView* table) {
    grid->addWidget(PW::titleOf(table, titleKey), row, column);
    grid->addWidget(table, row + 1, column);
}

PrintTree buildPrintCheckWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_PRINTCHECK_TITLE", DialogRows::printCheckWindow());
}

PrintTree buildPrintProgressWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_PRINTPROGRESS_TITLE",
                                      DialogRows::printProgressWindow());
}

PrintTree buildPrintHistoryWindow() {
    auto window = PW::dialog("IDS_DLG_PRINTHISTORY_TITLE");
    auto* column = new QVBoxLayout(window.get());
    auto* grid = new QGridLayout;
    titledTable(grid, 0, 0, "IDS_DLG_PRINTHISTORY_HISTORY",
                boundTable(new QTableView(window.get()), "printHistroyTableView", "printHistories",
                           "currentPrintHistoryIndex",
                           {textColumn("IDS_DLG_SIZEEDIT_NAME", "name"), printTimeColumn()}));
    QBoxLayout* historyButtons =
        PW::addButtons(window.get(), new QHBoxLayout,
                       {{"addFavoriteButton", "IDS_DLG_PRINTHISTORY_ADD",
                         "openAddFavoriteSettingWindow", "isAddFavoriteSettingsEnabled"},
                        {"deletePrintHistoryButton", "IDS_DLG_PRINTHISTORY_DELETE",
                         "deletePrintHistory", "isPrintHistoryDeleteEnabled"}});
    historyButtons->addStretch();
    grid->addLayout(historyButtons, 2, 0);

    titledTable(grid, 0, 1, "IDS_DLG_PRINTHISTORY_FAVORITES",
                boundTable(new MQTFavoriteTableView(window.get()), "favorityTableView", "favorites",
                           "currentFavoriteIndex",
                           {textColumn("IDS_DLG_SIZEEDIT_NAME", "name"), printTimeColumn()}));
    QBoxLayout* favoriteButtons =
        PW::addButtons(window.get(), new QHBoxLayout,
                       {{"deleteFavoriteButton", "IDS_DLG_PRINTHISTORY_DELETE", "deleteFavorite",
                         "isFavoriteDeleteEnabled"}});
    favoriteButtons->addStretch();
    grid->addLayout(favoriteButtons, 2, 1);

    // The settings of the entry selected last.
    titledTable(grid, 3, 0, "IDS_DLG_PRINTHISTORY_BASIC",
                settingsTable(window.get(), "basicSettingsTable", "currentBasicSettingsItems"));
    titledTable(grid, 3, 1, "IDS_DLG_PRINTHISTORY_COLOR",
                settingsTable(window.get(), "colorSettingsTable", "currentColorSettingsItems"));
    column->addLayout(grid, 1);
    QBoxLayout* row = PW::okCancelRow(window.get(), column, "oK", "cancel");
    QPushButton* apply =
        PW::actionButton(window.get(), "applyButton", "IDS_DLG_PRINTHISTORY_APPLY", "apply");
    PW::bindEnabled(apply, "isApplyEnabled");
    row->insertWidget(0, apply);
    // The entry Apply chose, named until OK applies it.
    auto* chosen = new QLabel(window.get());
    chosen->setObjectName(QStringLiteral("applyChoiceLabel"));
    row->insertWidget(1, chosen);
    window->resize(760, 560);
    return window;
}

PrintTree buildAddFavoriteSettingWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_ADDFAVORITE_TITLE",
                                      DialogRows::addFavoriteSettingWindow());
}

PrintTree buildFavoriteRegisterWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_FAVORITEREGISTER_TITLE",
                                      DialogRows::favoriteRegisterWindow());
}

PrintTree buildCorrectionSettingWindow() {
    auto window = InterfaceRows::buildDialog("IDS_DLG_CORRECTION_TITLE",
                                             DialogRows::correctionSettingWindow());
    // The title tells the table's photograph; the note waits for an empty list.
    window->findChild<QLabel*>(QStringLiteral("correctionLabel"))
        ->setBuddy(window->findChild<QWidget*>(QStringLiteral("correctionSettingTableView")));
    window->findChild<QLabel*>(QStringLiteral("correctionEmptyLabel"))->hide();
    return window;
}

PrintTree buildHRPPreviewWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_HRPPREVIEW_TITLE", DialogRows::hrpPreviewWindow());
}

PrintTree buildLRPPreviewWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_LRPPREVIEW_TITLE", DialogRows::lrpPreviewWindow());
}

template <class VM> const ViewModelKeyTable* keysOfPrintDialog() {
    return &VM::qmkKeyTable().published;
}

} // namespace

void PrintDialogInterfaces::registerInterfaces(UiFactory& factory) {
    factory.add({"PrintCheckWindow",
                 &buildPrintCheckWindow,
                 {"window", "printInfoTextView", "notShowCheckBox", "okButton", "cancelButton"},
                 {},
                 keysOfPrintDialog<QMKPrintConfirmWindowViewModelBase>(),
                 DialogRows::printCheckWindow()});
    factory.add({"PrintProgressWindow",
                 &buildPrintProgressWindow,
                 {"window", "copiesNumberLabel", "pageLabel", "progressIndecator", "stopButton"},
                 {},
                 keysOfPrintDialog<QMKPrintProgressWindowViewModelBase>(),
                 DialogRows::printProgressWindow()});
    factory.add(
        {"PrintHistoryWindow",
         &buildPrintHistoryWindow,
         {"window", "printHistroyTableView", "favorityTableView", "basicSettingsTable",
          "colorSettingsTable", "applyButton", "addFavoriteButton", "okButton", "cancelButton"},
         {},
         keysOfPrintDialog<QMKPrintHistoryWindowViewModelBase>()});
    factory.add({"AddFavoriteSettingWindow",
                 &buildAddFavoriteSettingWindow,
                 {"window", "nameTextField", "commentTextField", "okButton", "cancelButton"},
                 {},
                 keysOfPrintDialog<QMKAddFavoriteSettingWindowViewModelBase>(),
                 DialogRows::addFavoriteSettingWindow()});
    factory.add({"FavoriteRegisterWindow",
                 &buildFavoriteRegisterWindow,
                 {"window", "nameTextField", "okButton", "cancelButton"},
                 {},
                 keysOfPrintDialog<QMKFavoriteRegisterWindowViewModelBase>(),
                 DialogRows::favoriteRegisterWindow()});
    factory.add({"CorrectionSettingWindow",
                 &buildCorrectionSettingWindow,
                 {"window", "correctionSettingTableView", "lrpCheckBox", "previewButton",
                  "okButton", "cancelButton"},
                 {},
                 keysOfPrintDialog<QMKCorrectionSettingWindowViewModelBase>(),
                 DialogRows::correctionSettingWindow()});
    factory.add({"HRPPreviewWindow",
                 &buildHRPPreviewWindow,
                 {"window", "currentImageView", "hrpCheckBox", "closeButton"},
                 {},
                 keysOfPrintDialog<QMKHrpPreviewWindowViewModel>(),
                 DialogRows::hrpPreviewWindow()});
    factory.add({"LRPPreviewWindow",
                 &buildLRPPreviewWindow,
                 {"window", "normalImageView", "middleImageView", "highImageView", "closeButton"},
                 {},
                 keysOfPrintDialog<QMKLrpPreviewWindowViewModel>(),
                 DialogRows::lrpPreviewWindow()});
}

} // namespace qmk::ui

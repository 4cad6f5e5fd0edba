#include "PrintDialogInterfaces.h"

#include "DialogWidgets.h"
#include "RowSelectionGuard.h"
#include "ViewModelRowsTableModel.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/views/MQTFavoriteTableView.h"
#include "qmk/ui/views/MQTTextFormatter.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using PW = DialogWidgets;
using PrintBound = WidgetBinding::Property;
using PrintTree = std::unique_ptr<QWidget>;
using Rows = ViewModelRowsTableModel::Rows;

// The rows a list key holds, whatever its element class.
template <class V> bool printRowsOf(const std::any& value, Rows& out) {
    const auto* list = std::any_cast<std::optional<std::vector<std::shared_ptr<V>>>>(&value);
    if (!list) {
        return false;
    }
    out.clear();
    if (*list) {
        out.assign((*list)->begin(), (*list)->end());
    }
    return true;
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
    return {titleKey ? PW::text(titleKey) : QString(), [key](const QMKObjectViewModel& row) {
                return PW::textOf(row.valueForKey(key));
            }};
}

// A column reading the print time of its row.
ViewModelRowsTableModel::Column printTimeColumn() {
    return {PW::text("IDS_DLG_PRINTHISTORY_DATE"), [](const QMKObjectViewModel& row) {
                const std::any time = row.valueForKey("printTime");
                const auto* held = std::any_cast<std::shared_ptr<QMKDateTimeViewModel>>(&time);
                return held && *held ? PW::textOf((*held)->valueForKey("dateTime")) : QString();
            }};
}

void bindPrintEnabled(QWidget* widget, const char* keyPath) {
    WidgetBinding::bind(widget, PrintBound::Enabled, keyPath);
}

// A table over a view-model list key whose selected row is the index key
// (none for a null index: the table shows only). Its selection asks the
// RowSelectionGuard, whose answer the controller gives.
QTableView* boundTable(QTableView* table, const char* name, const char* listPath,
                       const char* indexPath, std::vector<ViewModelRowsTableModel::Column> columns) {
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

// A text field with its length limit bound to a number key.
QLineEdit* limitedField(QWidget* window, const char* name, const char* keyPath,
                        const char* limitKey) {
    QLineEdit* field = PW::textField(window, name, keyPath);
    auto* formatter = new MQTTextFormatter(field);
    WidgetBinding::bindWith(field, limitKey, [formatter](QWidget*, const std::any& value) {
        const auto length = PW::numberOf(value);
        formatter->setMaxLength(length ? static_cast<uint8_t>(*length) : 0);
    });
    return field;
}

QBoxLayout* printOkCancelRow(QWidget* window, QBoxLayout* column, const char* ok,
                             const char* cancel) {
    QBoxLayout* row = PW::buttonRow(column);
    row->addWidget(PW::actionButton(window, "cancelButton", "IDS_ANY_CANCEL", cancel));
    QPushButton* okButton = PW::actionButton(window, "okButton", "IDS_ANY_OK", ok);
    okButton->setDefault(true);
    row->addWidget(okButton);
    return row;
}

PrintTree buildPrintCheckWindow() {
    auto window = PW::dialog("IDS_DLG_PRINTCHECK_TITLE");
    auto* column = new QVBoxLayout(window.get());
    auto* summary = new QPlainTextEdit(window.get());
    summary->setObjectName(QStringLiteral("printInfoTextView"));
    summary->setReadOnly(true);
    summary->setMinimumSize(360, 200);
    // The summary lines, each on a line of its own.
    WidgetBinding::bindWith(summary, "printInfoItems", [](QWidget* widget, const std::any& value) {
        QString text;
        if (const auto* lines =
                std::any_cast<std::optional<std::vector<std::optional<std::string>>>>(&value);
            lines && *lines) {
            for (const auto& line : **lines) {
                text += QString::fromStdString(line.value_or(std::string())) + QLatin1Char('\n');
            }
        }
        static_cast<QPlainTextEdit*>(widget)->setPlainText(text);
    });
    column->addWidget(summary, 1);
    for (const auto& [name, key] : {std::pair{"rollPaperWarningLabel", "rollPaperWarningMessage"},
                                    std::pair{"crpWarningLabel", "crpWarningMessage"}}) {
        QLabel* warning = PW::label(window.get(), name, key);
        warning->setWordWrap(true);
        column->addWidget(warning);
    }
    column->addWidget(PW::checkBox(window.get(), "notShowCheckBox", "IDS_DLG_PRINTCHECK_NOTSHOW",
                                   "isNotShowPrintConfirmWindow"));
    printOkCancelRow(window.get(), column, "ok", "cancel");
    return window;
}

PrintTree buildPrintProgressWindow() {
    auto window = PW::dialog("IDS_DLG_PRINTPROGRESS_TITLE");
    auto* column = new QVBoxLayout(window.get());
    auto* copies = new QLabel(window.get());
    copies->setObjectName(QStringLiteral("copiesNumberLabel"));
    WidgetBinding::bind(copies, PrintBound::Hidden, "isCopiesHidden");
    column->addWidget(copies);
    auto* page = new QLabel(window.get());
    page->setObjectName(QStringLiteral("pageLabel"));
    column->addWidget(page);
    auto* bar = new QProgressBar(window.get());
    bar->setObjectName(QStringLiteral("progressIndecator"));
    bar->setRange(0, 255);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setMinimumWidth(320);
    column->addWidget(bar);
    auto* crp = new QLabel(PW::text("IDS_DLG_PRINTPROGRESS_CRP"), window.get());
    crp->setObjectName(QStringLiteral("crpMessageLabel"));
    crp->setWordWrap(true);
    WidgetBinding::bind(crp, PrintBound::Hidden, "isCrpMessageHidden");
    column->addWidget(crp);
    QBoxLayout* row = PW::buttonRow(column);
    row->addWidget(
        PW::actionButton(window.get(), "stopButton", "IDS_DLG_PRINTPROGRESS_STOP", "stopPrint"));
    return window;
}

PrintTree buildPrintHistoryWindow() {
    auto window = PW::dialog("IDS_DLG_PRINTHISTORY_TITLE");
    auto* column = new QVBoxLayout(window.get());
    auto* grid = new QGridLayout;
    grid->addWidget(PW::fixedLabel(window.get(), "IDS_DLG_PRINTHISTORY_HISTORY"), 0, 0);
    grid->addWidget(boundTable(new QTableView(window.get()), "printHistroyTableView",
                               "printHistories", "currentPrintHistoryIndex",
                               {textColumn("IDS_DLG_SIZEEDIT_NAME", "name"), printTimeColumn()}),
                    1, 0);
    auto* historyButtons = new QHBoxLayout;
    QPushButton* add = PW::actionButton(window.get(), "addFavoriteButton",
                                        "IDS_DLG_PRINTHISTORY_ADD", "openAddFavoriteSettingWindow");
    bindPrintEnabled(add, "isAddFavoriteSettingsEnabled");
    historyButtons->addWidget(add);
    QPushButton* deleteHistory = PW::actionButton(window.get(), "deletePrintHistoryButton",
                                                  "IDS_DLG_PRINTHISTORY_DELETE", "deletePrintHistory");
    bindPrintEnabled(deleteHistory, "isPrintHistoryDeleteEnabled");
    historyButtons->addWidget(deleteHistory);
    historyButtons->addStretch();
    grid->addLayout(historyButtons, 2, 0);

    grid->addWidget(PW::fixedLabel(window.get(), "IDS_DLG_PRINTHISTORY_FAVORITES"), 0, 1);
    grid->addWidget(boundTable(new MQTFavoriteTableView(window.get()), "favorityTableView",
                               "favorites", "currentFavoriteIndex",
                               {textColumn("IDS_DLG_SIZEEDIT_NAME", "name"), printTimeColumn()}),
                    1, 1);
    auto* favoriteButtons = new QHBoxLayout;
    QPushButton* deleteFavorite = PW::actionButton(window.get(), "deleteFavoriteButton",
                                                   "IDS_DLG_PRINTHISTORY_DELETE", "deleteFavorite");
    bindPrintEnabled(deleteFavorite, "isFavoriteDeleteEnabled");
    favoriteButtons->addWidget(deleteFavorite);
    favoriteButtons->addStretch();
    grid->addLayout(favoriteButtons, 2, 1);

    // The settings of the entry selected last.
    grid->addWidget(PW::fixedLabel(window.get(), "IDS_DLG_PRINTHISTORY_BASIC"), 3, 0);
    grid->addWidget(boundTable(new QTableView(window.get()), "basicSettingsTable",
                               "currentBasicSettingsItems", nullptr,
                               {textColumn(nullptr, "item"), textColumn(nullptr, "content")}),
                    4, 0);
    grid->addWidget(PW::fixedLabel(window.get(), "IDS_DLG_PRINTHISTORY_COLOR"), 3, 1);
    grid->addWidget(boundTable(new QTableView(window.get()), "colorSettingsTable",
                               "currentColorSettingsItems", nullptr,
                               {textColumn(nullptr, "item"), textColumn(nullptr, "content")}),
                    4, 1);
    column->addLayout(grid, 1);
    QBoxLayout* row = printOkCancelRow(window.get(), column, "oK", "cancel");
    QPushButton* apply =
        PW::actionButton(window.get(), "applyButton", "IDS_DLG_PRINTHISTORY_APPLY", "apply");
    bindPrintEnabled(apply, "isApplyEnabled");
    row->insertWidget(0, apply);
    window->resize(760, 560);
    return window;
}

PrintTree buildAddFavoriteSettingWindow() {
    auto window = PW::dialog("IDS_DLG_ADDFAVORITE_TITLE");
    auto* column = new QVBoxLayout(window.get());
    auto* form = new QFormLayout;
    form->addRow(PW::text("IDS_DLG_SIZEEDIT_NAME"),
                 limitedField(window.get(), "nameTextField", "name", "maxLengthOfName"));
    form->addRow(PW::text("IDS_DLG_ADDFAVORITE_COMMENT"),
                 limitedField(window.get(), "commentTextField", "comment", "maxLengthOfComment"));
    form->addRow(PW::text("IDS_MYSETTINGS_FILENAME"),
                 PW::label(window.get(), "imageFileNameLabel", "imageFileName"));
    form->addRow(PW::text("IDS_DLG_PRINTHISTORY_DATE"),
                 PW::label(window.get(), "printTimeLabel", "printTime.dateTime"));
    column->addLayout(form);
    printOkCancelRow(window.get(), column, "oK", "cancel");
    bindPrintEnabled(UiFactory::outlet<QWidget>(window.get(), "okButton"), "isOkEnabled");
    return window;
}

PrintTree buildFavoriteRegisterWindow() {
    auto window = PW::dialog("IDS_DLG_FAVORITEREGISTER_TITLE");
    auto* column = new QVBoxLayout(window.get());
    auto* form = new QFormLayout;
    form->addRow(PW::text("IDS_DLG_SIZEEDIT_NAME"),
                 limitedField(window.get(), "nameTextField", "name", "maxLengthOfName"));
    column->addLayout(form);
    printOkCancelRow(window.get(), column, "ok", "cancel");
    bindPrintEnabled(UiFactory::outlet<QWidget>(window.get(), "okButton"), "isRegisterEnabled");
    return window;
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
                 keysOfPrintDialog<QMKPrintConfirmWindowViewModelBase>()});
    factory.add({"PrintProgressWindow",
                 &buildPrintProgressWindow,
                 {"window", "copiesNumberLabel", "pageLabel", "progressIndecator", "stopButton"},
                 {},
                 keysOfPrintDialog<QMKPrintProgressWindowViewModelBase>()});
    factory.add({"PrintHistoryWindow",
                 &buildPrintHistoryWindow,
                 {"window", "printHistroyTableView", "favorityTableView", "basicSettingsTable",
                  "colorSettingsTable", "applyButton", "addFavoriteButton", "okButton",
                  "cancelButton"},
                 {},
                 keysOfPrintDialog<QMKPrintHistoryWindowViewModelBase>()});
    factory.add({"AddFavoriteSettingWindow",
                 &buildAddFavoriteSettingWindow,
                 {"window", "nameTextField", "commentTextField", "okButton", "cancelButton"},
                 {},
                 keysOfPrintDialog<QMKAddFavoriteSettingWindowViewModelBase>()});
    factory.add({"FavoriteRegisterWindow",
                 &buildFavoriteRegisterWindow,
                 {"window", "nameTextField", "okButton", "cancelButton"},
                 {},
                 keysOfPrintDialog<QMKFavoriteRegisterWindowViewModelBase>()});
}

std::vector<const char*> PrintDialogInterfaces::textKeys() {
    return {"IDS_DLG_PRINTCHECK_TITLE",       "IDS_DLG_PRINTCHECK_NOTSHOW",
            "IDS_DLG_PRINTPROGRESS_TITLE",    "IDS_DLG_PRINTPROGRESS_STOP",
            "IDS_DLG_PRINTPROGRESS_CRP",      "IDS_DLG_PRINTHISTORY_TITLE",
            "IDS_DLG_PRINTHISTORY_HISTORY",   "IDS_DLG_PRINTHISTORY_FAVORITES",
            "IDS_DLG_PRINTHISTORY_ADD",       "IDS_DLG_PRINTHISTORY_DELETE",
            "IDS_DLG_PRINTHISTORY_DATE",      "IDS_DLG_PRINTHISTORY_BASIC",
            "IDS_DLG_PRINTHISTORY_COLOR",     "IDS_DLG_PRINTHISTORY_APPLY",
            "IDS_DLG_ADDFAVORITE_TITLE",      "IDS_DLG_ADDFAVORITE_COMMENT",
            "IDS_DLG_FAVORITEREGISTER_TITLE", "IDS_PRINT_COPY_COUNT"};
}

} // namespace qmk::ui

#include "DialogRowFunctions.h"

#include "DialogWidgets.h"
#include "RowSelectionGuard.h"
#include "ViewModelRowsTableModel.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/views/MQTFavoriteTableView.h"

#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/ui/views/GWImageEditPreviewView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace qmk::ui {
namespace {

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
    return {titleKey ? DialogWidgets::text(titleKey) : QString(),
            [key](const QMKObjectViewModel& row) {
                return DialogWidgets::textOf(row.valueForKey(key));
            }};
}

// A column reading the print time of its row.
ViewModelRowsTableModel::Column printTimeColumn() {
    return {DialogWidgets::text("IDS_DLG_PRINTHISTORY_DATE"), [](const QMKObjectViewModel& row) {
                const std::any time = row.valueForKey("printTime");
                const auto* held = std::any_cast<std::shared_ptr<QMKDateTimeViewModel>>(&time);
                return held && *held ? DialogWidgets::textOf((*held)->valueForKey("dateTime"))
                                     : QString();
            }};
}

// A table over a view-model list key whose selected row is the index key
// (none for a null index: the table shows only). Its selection asks the
// RowSelectionGuard, whose answer the controller gives.
QTableView* boundTable(QTableView* table, const char* name, const char* listPath,
                       const char* indexPath,
                       std::vector<ViewModelRowsTableModel::Column> columns) {
    table->setObjectName(QLatin1String(name));
    const int columnCount = static_cast<int>(columns.size());
    auto* rows = new ViewModelRowsTableModel(std::move(columns), table);
    table->setModel(rows);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(indexPath ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // Each column but the last as wide as its widest text (a favourite's
    // name on one line), the last one taking the rest.
    for (int column = 0; column + 1 < columnCount; ++column) {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    table->horizontalHeader()->setStretchLastSection(true);
    auto* guard = new RowSelectionGuard(rows, table);
    table->setSelectionModel(guard);
    // Set while the bindings show a value, so the selection they make is
    // not written back.
    const auto showing = std::make_shared<bool>(false);
    const auto showIndex = [table, showing](const std::any& value) {
        const auto row = DialogWidgets::numberOf(value);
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
            DialogWidgets::writeNumber(index->keyPathBinding(), selected.first().row());
        }
    });
    return table;
}

// A settings table that shows every name and value whole at any width: the
// names' column as wide as its widest name but never more than half the
// table, the values' column the rest, a text too long for its column
// wrapped onto more lines and its row grown to show them, so that nothing
// scrolls sideways.
class SettingsTableView : public QTableView {
public:
    using QTableView::QTableView;

    void fitColumns() {
        if (model() == nullptr || model()->columnCount() < 2) {
            return;
        }
        const int width = viewport()->width();
        const int names = std::min(namesWidth(), width / 2);
        if (horizontalHeader()->sectionSize(0) != names) {
            horizontalHeader()->resizeSection(0, names);
        }
        resizeRowsToContents();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        fitColumns();
    }

private:
    // The widest name on one line; a heading spanning both columns does not
    // count.
    int namesWidth() const {
        int widest = horizontalHeader()->sectionSizeHint(0);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (columnSpan(row, 0) > 1) {
                continue;
            }
            const QModelIndex index = model()->index(row, 0);
            widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        return widest + (showGrid() ? 1 : 0);
    }
};

// A table of settings by their names and values: a row without a value
// heads the rows under it (the tone curve's channels), its name across
// both columns in bold.
QTableView* settingsTable(QWidget* window, const char* name, const char* listPath) {
    auto* view = new SettingsTableView(window);
    QTableView* table = boundTable(view, name, listPath, nullptr,
                                   {textColumn("IDS_DLG_PRINTHISTORY_ITEM", "item"),
                                    textColumn("IDS_DLG_PRINTHISTORY_VALUE", "content")});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* rows = static_cast<ViewModelRowsTableModel*>(table->model());
    rows->setHeadingRule([](const QMKObjectViewModel& row) {
        return DialogWidgets::textOf(row.valueForKey("content")).isEmpty() &&
               !DialogWidgets::textOf(row.valueForKey("item")).isEmpty();
    });
    QObject::connect(rows, &QAbstractItemModel::modelReset, table, [table, rows, view] {
        table->clearSpans();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->isHeading(row)) {
                table->setSpan(row, 0, 1, rows->columnCount());
            }
        }
        view->fitColumns();
    });
    return table;
}

} // namespace

void DialogRowFunctions::nameLengthFollows(QWidget* control, const std::any& value) {
    const auto length = DialogWidgets::numberOf(value);
    for (QObject* child : control->children()) {
        if (auto* formatter = dynamic_cast<MQTTextFormatter*>(child)) {
            formatter->setMaxLength(length ? static_cast<uint8_t>(*length) : 0);
        }
    }
    auto* field = qobject_cast<QLineEdit*>(control);
    if (field == nullptr || !length || *length <= 0) {
        return;
    }
    // The characters shown at the font's average width, with the margins
    // and the frame the style draws round a line edit's text.
    constexpr int kWidestNameShown = 50;
    constexpr int kLineEditMargin = 2; // each side, as a line edit lays out its text
    const int shown = std::min(static_cast<int>(*length), kWidestNameShown);
    const QMargins margins = field->textMargins();
    const QSize text(field->fontMetrics().averageCharWidth() * shown + 2 * kLineEditMargin +
                         margins.left() + margins.right(),
                     field->fontMetrics().height());
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    field->setMinimumWidth(
        field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, field).width());
}

QWidget* DialogRowFunctions::trimPreview(QWidget* parent) {
    return new MQTTrimSettingPreviewView(parent);
}

QWidget* DialogRowFunctions::galleryWrapPreview(QWidget* parent) {
    return new GWImageEditPreviewView(parent);
}

QWidget* DialogRowFunctions::searchAnimation(QWidget* parent) {
    auto* busy = new MQTProgressAnimationImageView(parent);
    busy->setFixedSize(24, 24);
    return busy;
}

void DialogRowFunctions::animatedWhileSearching(QWidget* control, const std::any& value) {
    const bool* searching = std::any_cast<bool>(&value);
    auto* view = static_cast<MQTProgressAnimationImageView*>(control);
    if (searching && *searching) {
        view->start();
    } else {
        view->stop();
    }
}

QWidget* DialogRowFunctions::correctionTable(QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(56);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void DialogRowFunctions::shownWhileRunning(QWidget* control, const std::any& value) {
    const bool* running = std::any_cast<bool>(&value);
    auto* view = static_cast<MQTProgressAnimationImageView*>(control);
    view->setVisible(running && *running);
    if (running && *running) {
        view->start();
    } else {
        view->stop();
    }
}

QString DialogRowFunctions::qualityLevelText(int level) {
    return QString::fromStdString(view_model::enum_localize::convertPrintQualityToString(
        static_cast<dp::PrintQuality>(level)));
}

void DialogRowFunctions::defaultWhileFlagged(QWidget* control, const std::any& value) {
    const bool* flagged = std::any_cast<bool>(&value);
    static_cast<QPushButton*>(control)->setDefault(flagged && *flagged);
}

QWidget* DialogRowFunctions::printHistoryTable(QWidget* parent) {
    return boundTable(new QTableView(parent), "printHistroyTableView", "printHistories",
                      "currentPrintHistoryIndex",
                      {textColumn("IDS_DLG_SIZEEDIT_NAME", "name"), printTimeColumn()});
}

QWidget* DialogRowFunctions::favoriteTable(QWidget* parent) {
    QTableView* table = boundTable(
        new MQTFavoriteTableView(parent), "favorityTableView", "favorites", "currentFavoriteIndex",
        {textColumn("IDS_DLG_SIZEEDIT_NAME", "name"), printTimeColumn()});
    // A favourite that cannot be chosen (the printer's default) is shown
    // greyed, so that it reads as such before a click is refused.
    static_cast<ViewModelRowsTableModel*>(table->model())
        ->setEnabledRule([](const QMKObjectViewModel& row) {
            const auto* favorite = dynamic_cast<const QMKFavoriteInfoViewModel*>(&row);
            return favorite && favorite->isEnabled();
        });
    return table;
}

QWidget* DialogRowFunctions::basicSettingsTable(QWidget* parent) {
    return settingsTable(parent, "basicSettingsTable", "currentBasicSettingsItems");
}

QWidget* DialogRowFunctions::colorSettingsTable(QWidget* parent) {
    return settingsTable(parent, "colorSettingsTable", "currentColorSettingsItems");
}

} // namespace qmk::ui

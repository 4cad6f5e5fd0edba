/*
 * Runs the window that lists correction images and lets each be checked, previewed and selected.
 * Bindings on the view model's keys rebuild the rows, move the selection and enable the preview
 * button; clicks and selections go the other way as actions or setters under runAction. The
 * showingRows_ flag separates the two directions, so that a selection made by the code is not sent
 * back. The table's model and delegate must be in place before the bindings get their root, since
 * the callbacks use both.
 */
#include "qmk/ui/shell/QMKCorrectionSettingWindowController.h"

#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTCorrectionSettingTableCellView.h"
#include "qmk/ui/views/MQTCorrectionSettingTableViewDelegate.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace qmk::ui {
namespace {

using CorrectionVM = QMKCorrectionSettingWindowViewModel;
using CorrectionRows = std::vector<std::shared_ptr<QMKCorrectionImageDataViewModel>>;

// Largest width and height of a row's thumbnail, in pixels.
constexpr int kCorrectionThumbnailSide = 48;

} // namespace

QMKCorrectionSettingWindowController::QMKCorrectionSettingWindowController()
    : QMKDialogWindowController("CorrectionSettingWindow") {
    const struct {
        const char* name;
        void (CorrectionVM::*command)();
    } commands[] = {
        {"setCorrectionSetting", &CorrectionVM::setCorrectionSetting},
        {"cancelCorrectionSetting", &CorrectionVM::cancelCorrectionSetting},
        {"showPreview", &CorrectionVM::showPreview},
        {"updateCheck", &CorrectionVM::updateCheck},
        {"systemDidChangeMonitorProfile", &CorrectionVM::systemDidChangeMonitorProfile},
        {"checkTaskState", &CorrectionVM::checkTaskState},
        {"cancelImageTask", &CorrectionVM::cancelImageTask},
        {"openHrpPreviewWindow", &CorrectionVM::openHrpPreviewWindow},
        {"openLrpPreviewWindow", &CorrectionVM::openLrpPreviewWindow},
    };
    for (const auto& one : commands) {
        // The command pointer is captured by value, as the array ends with the constructor. The
        // view model is looked up at each run, and without one the action does nothing.
        addAction(one.name, [this, command = one.command] {
            if (const auto viewModel = viewModelAs<CorrectionVM>()) {
                ((*viewModel).*command)();
            }
        });
    }
    addChildDialog("hrpPreviewWindow", "HRPPreviewWindow");
    addChildDialog("lrpPreviewWindow", "LRPPreviewWindow");
    // Sets the base's windowDidLoad to run the systemDidChangeMonitorProfile action above when the
    // window changes screen.
    followMonitorProfile();
}

QMKCorrectionSettingWindowController::~QMKCorrectionSettingWindowController() {
    if (tableDelegate_) {
        tableDelegate_->setTable(nullptr);
    }
}

void QMKCorrectionSettingWindowController::showRows(QTableView* table) {
    const auto viewModel = viewModelAs<CorrectionVM>();
    // Holds because windowDidLoad gives the table a QStandardItemModel before any binding can call
    // this.
    auto* rows = static_cast<QStandardItemModel*>(table->model());
    const CorrectionRows list =
        viewModel ? viewModel->correctionDataList().value_or(CorrectionRows{}) : CorrectionRows{};
    // Removing rows can change the selection; the flag makes the selectionChanged handler ignore
    // that.
    showingRows_ = true;
    // Going through 0 makes each row new, so no old cell or selection carries over when, say,
    // three rows become five.
    rows->setRowCount(0);
    rows->setRowCount(static_cast<int>(list.size()));
    showingRows_ = false;
    for (size_t at = 0; at < list.size(); ++at) {
        const int row = static_cast<int>(at);
        const std::shared_ptr<QMKCorrectionImageDataViewModel> item = list[at];
        auto* cell = new MQTCorrectionSettingTableCellView;
        cell->setObjectName(QStringLiteral("correctionCell%1").arg(row));
        if (item && item->image()) {
            const QImage image =
                platform::QMKOSImageDataConverter::imageWithOSImageData(item->image());
            // An image of 600 by 400 becomes 48 by 32: the longer side is fitted and the ratio
            // kept.
            cell->thumbnailView()->setPixmap(
                QPixmap::fromImage(image.scaled(kCorrectionThumbnailSide, kCorrectionThumbnailSide,
                                                Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
        // The check box follows the row's HRP flag, whoever changes it (the
        // HRP preview's own check box among them).
        cell->setProperty(WidgetBinding::kOwnRootProperty, true);
        WidgetBinding* mark = WidgetBinding::bindWith(
            cell->checkButton(), "isHRP", [](QWidget* widget, const std::any& value) {
                // A value that is not a bool shows as unchecked.
                const bool* flag = std::any_cast<bool>(&value);
                static_cast<MQTCheckButton*>(widget)->setChecked(flag && *flag);
            });
        mark->setRoot(item);
        // Held weakly, so that a cell's callbacks do not keep the view model alive; when it is
        // gone the label is empty.
        const std::weak_ptr<CorrectionVM> weakWindow = viewModel;
        cell->setTypeLabel([weakWindow] {
            const auto window = weakWindow.lock();
            const auto label = window ? window->correctionTypeLabel() : std::nullopt;
            return QString::fromStdString(label.value_or(std::string()));
        });
        const std::weak_ptr<QMKCorrectionImageDataViewModel> weakItem = item;
        cell->setUpdateCheck([this, weakItem](MQTCorrectionSettingTableCellView* from) {
            // The flag is written before updateCheck runs, so the command sees the new mark. If
            // the item is gone, the command still runs.
            if (const auto held = weakItem.lock()) {
                const bool checked = from->checkButton()->isChecked();
                runAction([held, checked] { held->setIsHRP(checked); });
            }
            performAction("updateCheck");
        });
        QPointer<QTableView> shown = table;
        cell->setShowPreview([this, shown, row](MQTCorrectionSettingTableCellView*) {
            if (shown) {
                // Selecting first sends this row's index to the view model through the
                // selectionChanged handler, so showPreview acts on the clicked row.
                shown->selectRow(row);
            }
            performAction("showPreview");
        });
        // The table takes ownership of the cell and deletes it with its row.
        table->setIndexWidget(rows->index(row, 0), cell);
    }
    // The view model's row first; without one the first row is selected
    // and told.
    showSelection(table);
    for (int row = 0; row < rows->rowCount(); ++row) {
        tableDelegate_->didAddRow(row);
    }
    if (auto* empty = window()->findChild<QLabel*>(QStringLiteral("correctionEmptyLabel"))) {
        empty->setVisible(list.empty());
    }
}

void QMKCorrectionSettingWindowController::showSelection(QTableView* table) {
    const auto viewModel = viewModelAs<CorrectionVM>();
    if (!viewModel) {
        return;
    }
    const int row = viewModel->currentCorrectionDataIndex();
    // With three rows, 0 to 2 are selected; -1 or 3 leaves the selection as it is.
    if (row >= 0 && row < table->model()->rowCount()) {
        showingRows_ = true;
        table->selectRow(row);
        showingRows_ = false;
    }
}

void QMKCorrectionSettingWindowController::showPreviewEnabled() {
    auto* preview = UiFactory::outlet<QPushButton>(window(), "previewButton");
    if (!preview) {
        return;
    }
    // Offered exactly when the preview command opens something: with LRP on
    // the comparison of a chosen row whose HRP is on (the view model's own
    // flag), with it off the HRP preview of the chosen row.
    bool opens = false;
    if (const auto viewModel = viewModelAs<CorrectionVM>()) {
        if (viewModel->isLRP()) {
            opens = viewModel->isLRPPreviewEnabled();
        } else {
            const CorrectionRows list = viewModel->correctionDataList().value_or(CorrectionRows{});
            const int row = viewModel->currentCorrectionDataIndex();
            // The sign is tested before the cast, which would turn -1 into a huge index. A null
            // entry does not enable the button either.
            opens = row >= 0 && static_cast<size_t>(row) < list.size() &&
                    list[static_cast<size_t>(row)] != nullptr;
        }
    }
    preview->setEnabled(opens);
}

void QMKCorrectionSettingWindowController::windowDidLoad() {
    QMKDialogWindowController::windowDidLoad();
    auto* table = UiFactory::outlet<QTableView>(window(), "correctionSettingTableView");
    if (!table) {
        return;
    }
    // Must come before the connection below, because setModel gives the table a new selection
    // model.
    table->setModel(new QStandardItemModel(0, 1, table));
    tableDelegate_ = std::make_unique<MQTCorrectionSettingTableViewDelegate>();
    tableDelegate_->setTable(table);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, table] {
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        const auto viewModel = viewModelAs<CorrectionVM>();
        // Three cases are left alone: a selection made by this class, a cleared one and a missing
        // view model.
        if (showingRows_ || selected.isEmpty() || !viewModel) {
            return;
        }
        const int row = selected.first().row();
        // Captured as a shared_ptr, so the view model lives through the setter.
        runAction([viewModel, row] { viewModel->setCurrentCorrectionDataIndex(row); });
    });
    // Told on every change, and once now for the rows the window opens with.
    const struct {
        const char* key;
        std::function<void()> show;
    } follows[] = {
        {"correctionDataList",
         [this, table] {
             showRows(table);
             showPreviewEnabled();
         }},
        {"currentCorrectionDataIndex",
         [this, table] {
             showSelection(table);
             showPreviewEnabled();
         }},
        {"isLRP", [this] { showPreviewEnabled(); }},
        {"isLRPPreviewEnabled", [this] { showPreviewEnabled(); }},
        {"correctionTypeLabel",
         [this] {
             if (!tableDelegate_) {
                 return;
             }
             // cellAt returning null past the last row ends the loop.
             for (int row = 0;
                  MQTCorrectionSettingTableCellView* cell = tableDelegate_->cellAt(row); ++row) {
                 cell->typeLabelChanged();
             }
         }},
    };
    // correctionDataList is bound first, so that the rows exist when the next entry checks the
    // current index against their count.
    for (const auto& follow : follows) {
        WidgetBinding* binding = WidgetBinding::bindWith(
            table, follow.key, [show = follow.show](QWidget*, const std::any&) { show(); });
        binding->setRoot(modelObject());
    }
}

} // namespace qmk::ui

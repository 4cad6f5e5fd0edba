/*
 * Builds the print dialogs from their row tables and registers them with the UI factory under
 * fixed names. Each dialog has a small local builder that calls InterfaceRows::buildDialog with a
 * title key and a DialogRows table, and the registration passes the same table again beside the
 * builder. Two builders do more after that call: the history window is given a size, and the
 * correction window has its labels prepared.
 */
#include "PrintDialogInterfaces.h"

#include "DialogRows.h"
#include "DialogWidgets.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKAddFavoriteSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using PrintTree = std::unique_ptr<QWidget>;
PrintTree buildPrintCheckWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_PRINTCHECK_TITLE", DialogRows::printCheckWindow());
}

PrintTree buildPrintProgressWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_PRINTPROGRESS_TITLE",
                                      DialogRows::printProgressWindow());
}

// The history's window opens at a size that shows its four tables.
PrintTree buildPrintHistoryWindow() {
    // The dialog has to exist before its size is worked out, because its own minimum size hint
    // takes part.
    auto window =
        InterfaceRows::buildDialog("IDS_DLG_PRINTHISTORY_TITLE", DialogRows::printHistoryWindow());
    // Wide enough that both settings tables show a printer's name and a
    // paper's size on one line beside their names, held to the screen's
    // room less a margin for the window's frame.
    QSize size(1000, 700);
    // Without a primary screen the size stays 1000 by 700.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(40, 60);
        // Width and height are limited separately. With 1024 by 768 available, the room is 984 by
        // 708 and the window becomes 984 by 700. The minimum size hint is applied last, so it wins
        // over the screen's room where the two conflict.
        size = size.boundedTo(room).expandedTo(window->minimumSizeHint());
    }
    window->resize(size);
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

// Looks up children by name and type once the rows are built, so the row table must keep QLabels
// named correctionLabel and correctionEmptyLabel: findChild gives null for a missing one, and both
// results are used directly.
PrintTree buildCorrectionSettingWindow() {
    auto window = InterfaceRows::buildDialog("IDS_DLG_CORRECTION_TITLE",
                                             DialogRows::correctionSettingWindow());
    // The title tells the table's photograph; the note waits for an empty list.
    window->findChild<QLabel*>(QStringLiteral("correctionLabel"))
        ->setBuddy(window->findChild<QWidget*>(QStringLiteral("correctionSettingTableView")));
    // A child hidden explicitly stays hidden when its dialog is shown, so the note appears only
    // after a call that shows it.
    window->findChild<QLabel*>(QStringLiteral("correctionEmptyLabel"))->hide();
    return window;
}

PrintTree buildHRPPreviewWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_HRPPREVIEW_TITLE", DialogRows::hrpPreviewWindow());
}

PrintTree buildLRPPreviewWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_LRPPREVIEW_TITLE", DialogRows::lrpPreviewWindow());
}

// Gives the address of a view-model class's published keys. The class is chosen at compile time,
// so one without a qmkKeyTable does not compile. The pointer is not owned by its receiver.
template <class VM> const ViewModelKeyTable* keysOfPrintDialog() {
    return &VM::qmkKeyTable().published;
}

} // namespace

// The six print, favourite and correction dialogs take their keys from a view model's Base class,
// while the two previews use the view-model class itself. Control names are plain strings that the
// compiler does not compare with the row tables, so a renamed control has to be changed in both.
void PrintDialogInterfaces::registerInterfaces(UiFactory& factory) {
    // The check window is tied to the print confirm view model, although their names differ.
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
    // Four tables are listed: the history, the favourites, and the basic and colour settings.
    factory.add(
        {"PrintHistoryWindow",
         &buildPrintHistoryWindow,
         {"window", "printHistroyTableView", "favorityTableView", "basicSettingsTable",
          "colorSettingsTable", "applyButton", "addFavoriteButton", "okButton", "cancelButton"},
         {},
         keysOfPrintDialog<QMKPrintHistoryWindowViewModelBase>(),
         DialogRows::printHistoryWindow()});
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
    // The two labels its builder looks up are not in this list, so renaming them means changing
    // the builder and the rows.
    factory.add({"CorrectionSettingWindow",
                 &buildCorrectionSettingWindow,
                 {"window", "correctionSettingTableView", "lrpCheckBox", "previewButton",
                  "okButton", "cancelButton"},
                 {},
                 keysOfPrintDialog<QMKCorrectionSettingWindowViewModelBase>(),
                 DialogRows::correctionSettingWindow()});
    // Both previews end with a closeButton in place of the OK and Cancel pair.
    factory.add({"HRPPreviewWindow",
                 &buildHRPPreviewWindow,
                 {"window", "currentImageView", "hrpCheckBox", "closeButton"},
                 {},
                 keysOfPrintDialog<QMKHrpPreviewWindowViewModel>(),
                 DialogRows::hrpPreviewWindow()});
    // Names three image views, normal, middle and high, where the HRP preview has one.
    factory.add({"LRPPreviewWindow",
                 &buildLRPPreviewWindow,
                 {"window", "normalImageView", "middleImageView", "highImageView", "closeButton"},
                 {},
                 keysOfPrintDialog<QMKLrpPreviewWindowViewModel>(),
                 DialogRows::lrpPreviewWindow()});
}

} // namespace qmk::ui

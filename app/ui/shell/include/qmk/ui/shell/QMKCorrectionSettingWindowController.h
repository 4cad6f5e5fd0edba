// The correction setting dialog ("CorrectionSettingWindow", opened by the
// colour management area), with its HRP and LRP preview dialogs under
// "hrpPreviewWindow" and "lrpPreviewWindow". Its table shows one row per
// image of the view model's "correctionDataList": the thumbnail and the
// check box titled with the correction type's label (read again when the
// label changes); a row's check box sets the row's HRP flag and then sends
// updateCheck, a double-click on its thumbnail selects it and sends
// showPreview. The selected row is the view model's
// "currentCorrectionDataIndex". Preview is enabled only while it opens
// something: with "isLRP" on, while "isLRPPreviewEnabled" holds; with it
// off, while a row is chosen. The dialog follows the monitor profile.
#pragma once

#include "qmk/ui/shell/QMKDialogWindowController.h"

#include <memory>

class QTableView;

namespace qmk::ui {

class MQTCorrectionSettingTableViewDelegate;

class QMKCorrectionSettingWindowController : public QMKDialogWindowController {
public:
    QMKCorrectionSettingWindowController();
    ~QMKCorrectionSettingWindowController() override;

protected:
    void windowDidLoad() override;

private:
    void showRows(QTableView* table);
    void showSelection(QTableView* table);
    void showPreviewEnabled();

    std::unique_ptr<MQTCorrectionSettingTableViewDelegate> tableDelegate_;
    bool showingRows_ = false;
};

} // namespace qmk::ui

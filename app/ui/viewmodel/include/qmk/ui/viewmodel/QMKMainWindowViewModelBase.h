// The main window: the main model's print mode, the areas it holds (the
// basic settings and colour settings panels, the layout settings area, the
// tool bar, the thumbnail strip and the preview), the number of copies, the
// layout categories offered and the chosen one, the dialogs it opens (one
// window key each, nil while the dialog is closed: printer status, search
// and removal, preferences, favourite register, print confirmation, history
// and progress, privacy policy), the window's arrangement, deployed areas
// and mouse cursor, and the enabled state of its menu and tool-bar commands
// (a key named can followed by the command's name enables that command's
// menu item; the commands themselves are passed on whatever the key holds).
// The keys whose presentation model takes nothing from this side
// (canPageAdd, canUndoAction, ...) change only for their observers until the
// presentation model's next report.
#pragma once

#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKBasicSettingsPanelUserControlViewModel;
class QMKColorSettingsPanelUserControlViewModel;
class QMKDragEventDataViewModel;
class QMKFavoriteInfoViewModel;
class QMKFavoriteRegisterWindowViewModel;
class QMKLayoutSettingsAreaViewModel;
class QMKOtherSettingsWindowViewModel;
class QMKPreviewAreaViewModel;
class QMKPrintConfirmWindowViewModel;
class QMKPrintHistoryWindowViewModel;
class QMKPrintProgressWindowViewModel;
class QMKPrinterInfoViewModel;
class QMKPrinterRemoveWindowViewModel;
class QMKPrinterSearchWindowViewModel;
class QMKPrinterStatusWindowViewModel;
class QMKPrivacyPolicyWindowViewModel;
class QMKThumbnailAreaViewModel;
class QMKToolBarAreaViewModel;
class QMKTypeInfoViewModel;

class QMKMainWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKMainWindowViewModelBase, view_model::MainWindowPresentationModelBase)
    // The main model's print mode, as the presentation model reads it.
    QMK_VM_NUMBER(int32_t, printMode, PrintMode, FromModel)
    // ---- the window's areas ----
    QMK_VM_VIEW_MODEL(QMKBasicSettingsPanelUserControlViewModel,
                      basicSettingsPanelUserControlViewModel,
                      BasicSettingsPanelUserControlViewModel, Both)
    QMK_VM_VIEW_MODEL(QMKColorSettingsPanelUserControlViewModel,
                      colorSettingsPanelUserControlViewModel,
                      ColorSettingsPanelUserControlViewModel, Both)
    QMK_VM_VIEW_MODEL(QMKLayoutSettingsAreaViewModel, layoutSettingsArea, LayoutSettingsArea, Both)
    // ---- end of the window's areas ----
    QMK_VM_VIEW_MODEL(QMKToolBarAreaViewModel, toolBarArea, ToolBarArea, Both)
    QMK_VM_VIEW_MODEL(QMKThumbnailAreaViewModel, thumbnailArea, ThumbnailArea, Both)
    // The presentation model takes no preview from this side.
    QMK_VM_VIEW_MODEL(QMKPreviewAreaViewModel, previewArea, PreviewArea, ViewOnly)
    QMK_VM_NUMBER(int32_t, numberOfCopy, NumberOfCopy, Both)
    // The layout categories offered (those the print setting allows), in the
    // presentation model's order, and the chosen one among them.
    QMK_VM_VIEW_MODEL_LIST(QMKTypeInfoViewModel, types, Types, Both)
    QMK_VM_VIEW_MODEL(QMKTypeInfoViewModel, currentType, CurrentType, Both)
    // ---- the favourites and the printer lists ----
    QMK_VM_VIEW_MODEL_LIST(QMKFavoriteInfoViewModel, favoriteItems, FavoriteItems, Both)
    QMK_VM_VIEW_MODEL(QMKFavoriteInfoViewModel, currentFavorite, CurrentFavorite, Both)
    QMK_VM_NUMBER(int32_t, currentFavoriteIndex, CurrentFavoriteIndex, Both)
    QMK_VM_VIEW_MODEL(QMKPrinterInfoViewModel, currentPrinter, CurrentPrinter, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPrinterInfoViewModel, registeredPrinterItems, RegisteredPrinterItems,
                           Both)
    // ---- the printer dialogs ----
    QMK_VM_VIEW_MODEL(QMKPrinterStatusWindowViewModel, printerStatusWindow, PrinterStatusWindow,
                      Both)
    QMK_VM_VIEW_MODEL(QMKPrinterSearchWindowViewModel, printerSearchWindow, PrinterSearchWindow,
                      Both)
    QMK_VM_VIEW_MODEL(QMKPrinterRemoveWindowViewModel, printerRemoveWindow, PrinterRemoveWindow,
                      Both)
    // ---- end of the printer dialogs ----
    // ---- end of the favourites and the printer lists ----
    QMK_VM_FLAG(canOpenImageFile, CanOpenImageFile, Both)
    QMK_VM_VIEW_MODEL(QMKOtherSettingsWindowViewModel, otherSettingsWindow, OtherSettingsWindow,
                      Both)
    QMK_VM_FLAG(canSortByDefaults, CanSortByDefaults, Both)
    QMK_VM_FLAG(canSortByDate, CanSortByDate, Both)
    QMK_VM_FLAG(canSortByName, CanSortByName, Both)
    QMK_VM_FLAG(canSortByOrientation, CanSortByOrientation, Both)
    QMK_VM_FLAG(canSortByReversing, CanSortByReversing, Both)
    QMK_VM_VIEW_MODEL(QMKFavoriteRegisterWindowViewModel, favoriteRegisterWindow,
                      FavoriteRegisterWindow, Both)
    QMK_VM_NUMBER(int64_t, currentLayout, CurrentLayout, Both)
    QMK_VM_NUMBER(int64_t, orientation, Orientation, Both)
    QMK_VM_FLAG(isFavoriteAreaExpanded, IsFavoriteAreaExpanded, Both)
    QMK_VM_FLAG(isThumbnailAreaDeployed, IsThumbnailAreaDeployed, Both)
    QMK_VM_FLAG(isSettingsAreaDeployed, IsSettingsAreaDeployed, Both)
    // ---- the print dialogs and the history ----
    QMK_VM_VIEW_MODEL(QMKPrintConfirmWindowViewModel, printConfirmWindow, PrintConfirmWindow, Both)
    QMK_VM_VIEW_MODEL(QMKPrintHistoryWindowViewModel, printHistoryWindow, PrintHistoryWindow, Both)
    QMK_VM_VIEW_MODEL(QMKPrintProgressWindowViewModel, printProgressWindow, PrintProgressWindow,
                      Both)
    // ---- end of the print dialogs and the history ----
    QMK_VM_VIEW_MODEL(QMKPrivacyPolicyWindowViewModel, privacyPolicyWindow, PrivacyPolicyWindow,
                      Both)
    QMK_VM_HIDDEN_FLAG(isVisiblePrivacyPolicyHidden, IsVisiblePrivacyPolicyHidden,
                       IsVisiblePrivacyPolicy, FromModel)
    QMK_VM_HIDDEN_FLAG(isVisiblePrivacyPolicyMenuItemHidden, IsVisiblePrivacyPolicyMenuItemHidden,
                       IsVisiblePrivacyPolicyMenuItem, FromModel)
    QMK_VM_FLAG(canPasteSlot, CanPasteSlot, FromModel)
    QMK_VM_FLAG(canCopySlot, CanCopySlot, FromModel)
    QMK_VM_FLAG(canCreateImageSlot, CanCreateImageSlot, FromModel)
    QMK_VM_FLAG(canDeleteSlot, CanDeleteSlot, FromModel)
    QMK_VM_FLAG(canRotateSlotRight, CanRotateSlotRight, FromModel)
    QMK_VM_FLAG(canRotateSlotLeft, CanRotateSlotLeft, FromModel)
    QMK_VM_FLAG(canBingToFront, CanBingToFront, FromModel)
    QMK_VM_FLAG(canSendToBack, CanSendToBack, FromModel)
    QMK_VM_FLAG(isPrintEnable, IsPrintEnable, FromModel)
    QMK_VM_FLAG(canPageAdd, CanPageAdd, ViewOnly)
    QMK_VM_FLAG(canPageDelete, CanPageDelete, ViewOnly)
    QMK_VM_FLAG(canZoomOut, CanZoomOut, ViewOnly)
    QMK_VM_FLAG(canZoomIn, CanZoomIn, ViewOnly)
    QMK_VM_FLAG(canGotoPreviousPage, CanGotoPreviousPage, ViewOnly)
    QMK_VM_FLAG(canGotoNextPage, CanGotoNextPage, ViewOnly)
    QMK_VM_FLAG(canAutoArrangeSlots, CanAutoArrangeSlots, ViewOnly)
    QMK_VM_FLAG(canDeleteThumbnail, CanDeleteThumbnail, Both)
    QMK_VM_HIDDEN_FLAG(isVisibleThumbnailContextMenuHidden, IsVisibleThumbnailContextMenuHidden,
                       IsVisibleThumbnailContextMenu, FromModel)
    QMK_VM_FLAG(canAlignSlotCenter, CanAlignSlotCenter, ViewOnly)
    QMK_VM_FLAG(canAlignSlotHorizontalCenter, CanAlignSlotHorizontalCenter, ViewOnly)
    QMK_VM_FLAG(canAlignSlotVerticalCenter, CanAlignSlotVerticalCenter, ViewOnly)
    QMK_VM_FLAG(canUndoAction, CanUndoAction, ViewOnly)
    QMK_VM_FLAG(canRedoAction, CanRedoAction, ViewOnly)
    QMK_VM_FLAG(canSelectAllSlot, CanSelectAllSlot, ViewOnly)
    QMK_VM_FLAG(canDeselectAllSlot, CanDeselectAllSlot, ViewOnly)
    // The cursor shown over the window (a MouseCursorTypeID number): the
    // presentation model's changes arrive, and a cursor written here is
    // pushed into the window's cursor.
    QMK_VM_NUMBER(int32_t, mouseCursorType, MouseCursorType, Both)

    QMK_VM_COMMAND(showPrintSettings)
    QMK_VM_COMMAND(startPrint)
    QMK_VM_COMMAND(updatePaperInfo)
    QMK_VM_COMMAND(systemDidChangeMonitorProfile)
    QMK_VM_COMMAND(favoriteSelectChanged)
    QMK_VM_COMMAND(printerSelectionChanged)
    QMK_VM_COMMAND(openImageFile)
    QMK_VM_COMMAND(contentRendered)
    QMK_VM_COMMAND(sortByDefaults)
    QMK_VM_COMMAND(sortByDate)
    QMK_VM_COMMAND(sortByName)
    QMK_VM_COMMAND(sortByOrientation)
    QMK_VM_COMMAND(sortByReversing)
    QMK_VM_COMMAND(switchThumbnailAreaDeployed)
    QMK_VM_COMMAND(switchSettingsAreaDeployed)
    QMK_VM_COMMAND(showInstructions)
    QMK_VM_COMMAND(showPrivacyPolicy)
    QMK_VM_COMMAND(copySlot)
    QMK_VM_COMMAND(pasteSlot)
    QMK_VM_COMMAND(deleteSlot)
    QMK_VM_COMMAND(rotateSlotRight)
    QMK_VM_COMMAND(rotateSlotLeft)
    QMK_VM_COMMAND(bingToFront)
    QMK_VM_COMMAND(sendToBack)
    QMK_VM_COMMAND(createImageSlot)
    QMK_VM_COMMAND(pageAdd)
    QMK_VM_COMMAND(pageDelete)
    QMK_VM_COMMAND(zoomOut)
    QMK_VM_COMMAND(zoomIn)
    QMK_VM_COMMAND(gotoPreviousPage)
    QMK_VM_COMMAND(gotoNextPage)
    QMK_VM_COMMAND(autoArrangeSlots)
    QMK_VM_COMMAND(setZoomPresetWidthFit)
    QMK_VM_COMMAND(setZoomPresetAllDisplay)
    QMK_VM_COMMAND(setZoomPreset400)
    QMK_VM_COMMAND(setZoomPreset200)
    QMK_VM_COMMAND(setZoomPreset100)
    QMK_VM_COMMAND(setZoomPreset75)
    QMK_VM_COMMAND(setZoomPreset50)
    QMK_VM_COMMAND(setZoomPreset25)
    QMK_VM_COMMAND(deleteThumbnail)
    QMK_VM_COMMAND(alignSlotCenter)
    QMK_VM_COMMAND(alignSlotVerticalCenter)
    QMK_VM_COMMAND(alignSlotHorizontalCenter)
    QMK_VM_COMMAND(undoAction)
    QMK_VM_COMMAND(redoAction)
    QMK_VM_COMMAND(selectAllSlot)
    QMK_VM_COMMAND(deselectAllSlot)
    QMK_VM_COMMAND(openPrinterStatusWindow)
    QMK_VM_COMMAND(openPrinterSearchWindow)
    QMK_VM_COMMAND(openPrinterRemoveWindow)
    QMK_VM_COMMAND(openOtherSettingsWindow)
    QMK_VM_COMMAND(openFavoriteRegisterWindow)
    QMK_VM_COMMAND(openPrintConfirmWindow)
    QMK_VM_COMMAND(openPrintHistoryWindow)
    QMK_VM_COMMAND(openPrintProgressWindow)
    QMK_VM_COMMAND(openPrivacyPolicyWindow)

    // ---- the drags over the window ----
public:
    // A drag over the window or its preview, a drop on it, and files dragged
    // over the window's file-drop target: the drag data's own presentation
    // model is handed on (an empty one for no drag data), which sets the
    // effects the caller reads afterwards. Nothing once the presentation
    // model is gone.
    void draggingOver(const std::shared_ptr<QMKDragEventDataViewModel>& data);
    void acceptDrop(const std::shared_ptr<QMKDragEventDataViewModel>& data);
    void draggingOverImageFile(const std::shared_ptr<QMKDragEventDataViewModel>& data);
    // Files dropped on the window's file-drop target are imported, without
    // the drop position, when image files may be opened now; the drag's
    // effects are left as they are. It reaches the window presentation model
    // through its strip owner's member; nothing for one without it.
    void acceptDropImageFile(const std::shared_ptr<QMKDragEventDataViewModel>& data);
    // ---- end of the drags over the window ----
};

} // namespace qmk::ui

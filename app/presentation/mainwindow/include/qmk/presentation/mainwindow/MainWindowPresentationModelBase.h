// The generated part of the main window presentation model: its owner (the
// application presentation model), the main model and the model objects
// taken from it, the footer, the privacy policy window, the window's display
// flags and window layout, and the command members with their hooks. The
// window publishes its own changes to its observers and is the window
// delegate of the dialogs it holds.
#pragma once

#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowEditCommands.h"
#include "qmk/presentation/mainwindow/MainWindowPropertyIds.h"
#include "qmk/presentation/preview/MouseCursorTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {
class GalleryWrap;
class GWFrameSet;
class LayoutInfo;
class LayoutPageInfo;
class LayoutSetting;
} // namespace qmk::model

namespace qmk::view_model {

// The window's areas, dialogs and entries: held through shared pointers,
// their headers are included where they are used.
class ApplicationPresentationModel;
class BasicSettingsPanelUserControlPresentationModel;
class ColorSettingsPanelUserControlPresentationModel;
class DragEventDataPresentationModel;
class FavoriteInfoPresentationModel;
class FavoriteRegisterWindowPresentationModel;
class FooterAreaContextPresentationModel;
class LayoutSettingsAreaPresentationModel;
class MainWindowFavorites;
class MainWindowGuide;
class MainWindowImageDrop;
class MainWindowPrintStart;
class MainWindowPrinters;
class MouseCursorPresentationModel;
class OtherSettingsWindowPresentationModel;
class PreviewAreaPresentationModel;
class PrintConfirmWindowPresentationModel;
class PrintHistoryWindowPresentationModel;
class PrintProgressWindowPresentationModel;
class PrinterInfoPresentationModel;
class PrinterRemoveWindowPresentationModel;
class PrinterSearchWindowPresentationModel;
class PrinterStatusWindowPresentationModel;
class PrivacyPolicyWindowPresentationModel;
class ThumbnailAreaPresentationModel;
class ToolBarAreaPresentationModel;
class TypeInfoPresentationModel;

// The registered printers' entries.
using PrinterInfoPresentationModelList = std::vector<std::shared_ptr<PrinterInfoPresentationModel>>;

// The window layout the user interface chose; 3 is the default.
using WindowLayout = int32_t;
// 0 for window layout 3, 1 for any other.
using DisplayOrientation = int32_t;
// The favourites' entries, and those of the favourite pop-up.
using FavoriteInfoPresentationModelList =
    std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>;
// The layout categories the window offers.
using TypeInfoPresentationModelList = std::vector<std::shared_ptr<TypeInfoPresentationModel>>;

class MainWindowPresentationModelBase : public WindowPresentationModel,
                                        public model::Observable,
                                        public model::Observer,
                                        public IWindowPresentationModelDelegate {
    // The class head with an initialize() of its own.
    QMK_PM_HEAD_(MainWindowPresentationModelBase, "MainWindowPresentationModel",
                 object->initialize();)
    QMK_PM_WINDOW_OWNER()

public:
    explicit MainWindowPresentationModelBase(VisualPresentationModel* parent);

    // Creates the child areas.
    void initialize() override;

    std::weak_ptr<MainWindowPresentationModelBase> getSelfPointer() const { return selfPointer_; }
    void setSelfPointer(std::weak_ptr<MainWindowPresentationModelBase> self) {
        selfPointer_ = std::move(self);
    }

    // ---- Owner: observed; its main model becomes Model ----
    std::shared_ptr<ApplicationPresentationModel> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<ApplicationPresentationModel>& owner);
    virtual void setFromObserverOwner(const std::shared_ptr<ApplicationPresentationModel>& owner,
                                      model::Observer* originator, bool notifyView);
    void setForSelfOwner(const std::shared_ptr<ApplicationPresentationModel>& owner);

    // ---- Model and the model chain taken from it ----
    std::shared_ptr<model::MainModel> getModel() const { return model_; }
    void setModel(std::shared_ptr<model::MainModel> model);
    virtual void setFromObserverModel(std::shared_ptr<model::MainModel> model,
                                      model::Observer* originator, bool notifyView);
    void setForSelfModel(std::shared_ptr<model::MainModel> model);
    void notifyModelChanged(model::Observer* originator);

    std::shared_ptr<model::MainMediator> getMediator() const { return mediator_.lock(); }
    std::shared_ptr<model::Printer> getPrinter() const { return printer_.lock(); }
    std::shared_ptr<model::Layout> getLayout() const { return layout_.lock(); }
    std::shared_ptr<model::LayoutInfo> getCurrentLayoutInfo() const {
        return currentLayoutInfo_.lock();
    }
    std::shared_ptr<model::LayoutCategoryType> getLayoutCategoryType() const {
        return layoutCategoryType_.lock();
    }
    std::shared_ptr<model::Environment> getEnvironment() const { return environment_.lock(); }
    std::shared_ptr<model::GalleryWrap> getGalleryWrap() const { return galleryWrap_.lock(); }
    std::shared_ptr<model::GWFrameSet> getFrameSet() const { return frameSet_.lock(); }
    std::shared_ptr<model::LayoutSetting> getLayoutSetting() const { return layoutSetting_.lock(); }
    std::shared_ptr<model::LayoutPageInfo> getCurrentLayoutPageInfo() const {
        return currentLayoutPageInfo_.lock();
    }
    std::shared_ptr<model::ImageRoot> getImageRoot() const { return imageRoot_.lock(); }
    std::shared_ptr<model::OtherSettingData> getOtherSettingData() const {
        return otherSettingData_.lock();
    }
    std::shared_ptr<model::Thumbnail> getThumbnail() const { return thumbnail_.lock(); }
    std::shared_ptr<model::Favorite> getFavorite() const { return favorite_.lock(); }
    std::shared_ptr<model::OperationHistory> getOperationHistory() const {
        return operationHistory_.lock();
    }
    model::GWPreviewType getCurrentGWPreviewType() const { return currentGWPreviewType_; }
    // The main model's print mode as the window shows it (convertPrintMode).
    int32_t getPrintMode() const { return printMode_; }
    void notifyForViewModelPrintModeChanged(bool notify);
    static void installPrintModeChangedCallback(UiCallback callback);

    QMK_PM_OBSERVABLE_PROPERTY(bool, CanAddImageFile, MainWindowPresentationModel_CanAddImageFile,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanUndoAction, MainWindowPresentationModel_CanUndoAction,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanRedoAction, MainWindowPresentationModel_CanRedoAction,
                               false)
    // The layout category type's categories, re-read when it announces them.
    QMK_PM_OBSERVABLE_PROPERTY(TypeInfoPresentationModelList, Types,
                               MainWindowPresentationModel_Types)
    QMK_PM_FROM_VIEW_MODEL(Types)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<TypeInfoPresentationModel>, CurrentType,
                               MainWindowPresentationModel_CurrentType)
    QMK_PM_FROM_VIEW_MODEL(CurrentType)

    // ---- the child areas: observed while held ----
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<BasicSettingsPanelUserControlPresentationModel>,
                               BasicSettingsPanelUserControlViewModel,
                               MainWindowPresentationModel_BasicSettingsPanelUserControlViewModel)
    QMK_PM_FROM_VIEW_MODEL(BasicSettingsPanelUserControlViewModel)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<ColorSettingsPanelUserControlPresentationModel>,
                               ColorSettingsPanelUserControlViewModel,
                               MainWindowPresentationModel_ColorSettingsPanelUserControlViewModel)
    QMK_PM_FROM_VIEW_MODEL(ColorSettingsPanelUserControlViewModel)
    // Set by the user interface only; observed, with no owner.
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<LayoutSettingsAreaPresentationModel>,
                               LayoutSettingsArea, MainWindowPresentationModel_LayoutSettingsArea)
    QMK_PM_FROM_VIEW_MODEL(LayoutSettingsArea)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<ToolBarAreaPresentationModel>, ToolBarArea,
                               MainWindowPresentationModel_ToolBarArea)
    QMK_PM_FROM_VIEW_MODEL(ToolBarArea)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<ThumbnailAreaPresentationModel>, ThumbnailArea,
                               MainWindowPresentationModel_ThumbnailArea)
    QMK_PM_FROM_VIEW_MODEL(ThumbnailArea)
    // The flags read from the tool bar and the thumbnail strip.
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByDefaults,
                               MainWindowPresentationModel_CanSortByDefaults, false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByDefaults)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByDate, MainWindowPresentationModel_CanSortByDate,
                               false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByDate)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByName, MainWindowPresentationModel_CanSortByName,
                               false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByName)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByOrientation,
                               MainWindowPresentationModel_CanSortByOrientation, false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByOrientation)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSortByReversing,
                               MainWindowPresentationModel_CanSortByReversing, false)
    QMK_PM_FROM_VIEW_MODEL(CanSortByReversing)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanPageAdd, MainWindowPresentationModel_CanPageAdd, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanPageDelete, MainWindowPresentationModel_CanPageDelete,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanZoomOut, MainWindowPresentationModel_CanZoomOut, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanZoomIn, MainWindowPresentationModel_CanZoomIn, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanGotoPreviousPage,
                               MainWindowPresentationModel_CanGotoPreviousPage, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanGotoNextPage, MainWindowPresentationModel_CanGotoNextPage,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanAutoArrangeSlots,
                               MainWindowPresentationModel_CanAutoArrangeSlots, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanDeleteThumbnail,
                               MainWindowPresentationModel_CanDeleteThumbnail, false)
    QMK_PM_FROM_VIEW_MODEL(CanDeleteThumbnail)
    // Command availability the edit commands keep.
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanPasteSlot, MainWindowPresentationModel_CanPasteSlot, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanCopySlot, MainWindowPresentationModel_CanCopySlot, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanCreateImageSlot,
                               MainWindowPresentationModel_CanCreateImageSlot, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanDeleteSlot, MainWindowPresentationModel_CanDeleteSlot,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanRotateSlotRight,
                               MainWindowPresentationModel_CanRotateSlotRight, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanRotateSlotLeft,
                               MainWindowPresentationModel_CanRotateSlotLeft, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanBingToFront, MainWindowPresentationModel_CanBingToFront,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSendToBack, MainWindowPresentationModel_CanSendToBack,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsVisibleThumbnailContextMenu,
                               MainWindowPresentationModel_IsVisibleThumbnailContextMenu, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanSelectAllSlot, MainWindowPresentationModel_CanSelectAllSlot,
                               false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanDeselectAllSlot,
                               MainWindowPresentationModel_CanDeselectAllSlot, false)
    QMK_PM_PROPERTY(bool, CanAlignSlotCenter, false)
    QMK_PM_PROPERTY(bool, CanAlignSlotHorizontalCenter, false)
    QMK_PM_PROPERTY(bool, CanAlignSlotVerticalCenter, false)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<FooterAreaContextPresentationModel>,
                               FooterAreaContext, MainWindowPresentationModel_FooterAreaContext)
    // ---- the printers ----
    // The printer model's registered printers (their entries, in its order)
    // and current printer, re-read when the model announces them.
    QMK_PM_OBSERVABLE_PROPERTY(PrinterInfoPresentationModelList, RegisteredPrinters,
                               MainWindowPresentationModel_RegisteredPrinters)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<PrinterInfoPresentationModel>, CurrentPrinter,
                               MainWindowPresentationModel_CurrentPrinter)
    QMK_PM_FROM_VIEW_MODEL(CurrentPrinter)
    // What the printer pop-up lists.
    QMK_PM_OBSERVABLE_PROPERTY(PrinterInfoPresentationModelList, RegisteredPrinterItems,
                               MainWindowPresentationModel_RegisteredPrinterItems)
    QMK_PM_FROM_VIEW_MODEL(RegisteredPrinterItems)
    QMK_PM_WINDOW(PrinterStatusWindowPresentationModel, PrinterStatusWindow)
    QMK_PM_WINDOW(PrinterSearchWindowPresentationModel, PrinterSearchWindow)
    QMK_PM_WINDOW(PrinterRemoveWindowPresentationModel, PrinterRemoveWindow)
    // ---- end of the printers ----
    // The preferences window, open while set.
    QMK_PM_WINDOW(OtherSettingsWindowPresentationModel, OtherSettingsWindow)
    // ---- the favourites and the print dialogs ----
    // What the favourite pop-up lists.
    QMK_PM_OBSERVABLE_PROPERTY(FavoriteInfoPresentationModelList, FavoriteItems,
                               MainWindowPresentationModel_FavoriteItems)
    QMK_PM_FROM_VIEW_MODEL(FavoriteItems)
    // The favourite model's favourites (their entries, in its order), its
    // current favourite and index, re-read when the model announces them. A
    // pick is not written back: applying it is the mediator's.
    QMK_PM_OBSERVABLE_PROPERTY(FavoriteInfoPresentationModelList, Favorites,
                               MainWindowPresentationModel_Favorites)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<FavoriteInfoPresentationModel>, CurrentFavorite,
                               MainWindowPresentationModel_CurrentFavorite)
    QMK_PM_FROM_VIEW_MODEL(CurrentFavorite)
    QMK_PM_OBSERVABLE_PROPERTY(int32_t, CurrentFavoriteIndex,
                               MainWindowPresentationModel_CurrentFavoriteIndex, 0)
    QMK_PM_FROM_VIEW_MODEL(CurrentFavoriteIndex)
    QMK_PM_WINDOW(FavoriteRegisterWindowPresentationModel, FavoriteRegisterWindow)
    QMK_PM_WINDOW(PrintConfirmWindowPresentationModel, PrintConfirmWindow)
    QMK_PM_WINDOW(PrintHistoryWindowPresentationModel, PrintHistoryWindow)
    QMK_PM_WINDOW(PrintProgressWindowPresentationModel, PrintProgressWindow)
    // ---- end of the favourites and the print dialogs ----
public:
    // The footer's IsPrintEnable: announced by nobody.
    bool getIsPrintEnable() const { return isPrintEnable_; }
    void notifyForViewModelIsPrintEnableChanged(bool notify);
    static void installIsPrintEnableChangedCallback(UiCallback callback);

    // ---- values the user interface shows or sets ----
    QMK_PM_OBSERVABLE_PROPERTY(int32_t, NumberOfCopy, MainWindowPresentationModel_NumberOfCopy, 1)
    QMK_PM_FROM_VIEW_MODEL(NumberOfCopy)
    QMK_PM_OBSERVABLE_PROPERTY(bool, CanOpenImageFile, MainWindowPresentationModel_CanOpenImageFile,
                               false)
    QMK_PM_FROM_VIEW_MODEL(CanOpenImageFile)
    QMK_PM_OBSERVABLE_PROPERTY(WindowLayout, CurrentLayout,
                               MainWindowPresentationModel_CurrentLayout, 3)
    QMK_PM_FROM_VIEW_MODEL(CurrentLayout)
    QMK_PM_OBSERVABLE_PROPERTY(DisplayOrientation, Orientation,
                               MainWindowPresentationModel_Orientation, 0)
    QMK_PM_FROM_VIEW_MODEL(Orientation)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsFavoriteAreaExpanded,
                               MainWindowPresentationModel_IsFavoriteAreaExpanded, false)
    QMK_PM_FROM_VIEW_MODEL(IsFavoriteAreaExpanded)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsThumbnailAreaDeployed,
                               MainWindowPresentationModel_IsThumbnailAreaDeployed, false)
    QMK_PM_FROM_VIEW_MODEL(IsThumbnailAreaDeployed)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsSettingsAreaDeployed,
                               MainWindowPresentationModel_IsSettingsAreaDeployed, true)
    QMK_PM_FROM_VIEW_MODEL(IsSettingsAreaDeployed)
    QMK_PM_WINDOW(PrivacyPolicyWindowPresentationModel, PrivacyPolicyWindow)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsVisiblePrivacyPolicy,
                               MainWindowPresentationModel_IsVisiblePrivacyPolicy, false)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsVisiblePrivacyPolicyMenuItem,
                               MainWindowPresentationModel_IsVisiblePrivacyPolicyMenuItem, false)

    // ---- the mouse cursor ----
    // The window's cursor, observed while held; MouseCursorType follows its
    // cursor type (None without one).
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<MouseCursorPresentationModel>, MouseCursor,
                               MainWindowPresentationModel_MouseCursor)
    QMK_PM_OBSERVABLE_PROPERTY(MouseCursorTypeID, MouseCursorType,
                               MainWindowPresentationModel_MouseCursorType, MouseCursorTypeID::None)
    QMK_PM_FROM_VIEW_MODEL(MouseCursorType)
    // ---- end of the mouse cursor ----

    // ---- the preview area and dropped images ----
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<PreviewAreaPresentationModel>, PreviewArea,
                               MainWindowPresentationModel_PreviewArea)
public:
    // Something dragged over, or dropped on, the window or its preview.
    void draggingOver(const std::shared_ptr<DragEventDataPresentationModel>& data);
    void acceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data);
    // Files dragged over the window's file-drop target.
    void draggingOverImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data);
    // ---- end of the preview area and dropped images ----

public:
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // The edit commands and their flags; the edit and zoom commands below
    // run there.
    MainWindowEditCommands& editCommands() { return editCommands_; }
    const MainWindowEditCommands& editCommands() const { return editCommands_; }

    // The collaborators the commands below run in, made with the window.
    MainWindowPrinters& printers();
    MainWindowPrintStart& printStart();

    // ---- commands ----
    void contentRendered();
    void switchSettingsAreaDeployed() { onSwitchSettingsAreaDeployed(); }
    void showInstructions();
    void showPrivacyPolicy();
    void openPrivacyPolicyWindow();
    void openPrinterSearchWindow();
    void sortByDefaults() { onSortByDefaults(); }
    void sortByDate() { onSortByDate(); }
    void sortByName() { onSortByName(); }
    void sortByOrientation() { onSortByOrientation(); }
    void sortByReversing() { onSortByReversing(); }
    void switchThumbnailAreaDeployed() { onSwitchThumbnailAreaDeployed(); }
    void pageAdd() { onPageAdd(); }
    void pageDelete() { onPageDelete(); }
    void zoomOut() { onZoomOut(); }
    void zoomIn() { onZoomIn(); }
    void gotoPreviousPage() { onGotoPreviousPage(); }
    void gotoNextPage() { onGotoNextPage(); }
    void autoArrangeSlots() { onAutoArrangeSlots(); }
    void showPrintSettings() { onShowPrintSettings(); }
    void startPrint();
    void updatePaperInfo() { onUpdatePaperInfo(); }
    void systemDidChangeMonitorProfile() { onSystemDidChangeMonitorProfile(); }
    void favoriteSelectChanged();
    void printerSelectionChanged();
    void openImageFile();
    void copySlot() { editCommands_.copySlot(); }
    void pasteSlot() { editCommands_.pasteSlot(); }
    void deleteSlot() { editCommands_.deleteSlot(); }
    void rotateSlotRight() { editCommands_.rotateSlotRight(); }
    void rotateSlotLeft() { editCommands_.rotateSlotLeft(); }
    void bingToFront() { editCommands_.bingToFront(); }
    void sendToBack() { editCommands_.sendToBack(); }
    void createImageSlot() { editCommands_.createImageSlot(); }
    void setZoomPresetWidthFit() { editCommands_.updateZoomPreset(0); }
    void setZoomPresetAllDisplay() { editCommands_.updateZoomPreset(1); }
    void setZoomPreset400() { editCommands_.updateZoomPreset(2); }
    void setZoomPreset200() { editCommands_.updateZoomPreset(3); }
    void setZoomPreset100() { editCommands_.updateZoomPreset(4); }
    void setZoomPreset75() { editCommands_.updateZoomPreset(5); }
    void setZoomPreset50() { editCommands_.updateZoomPreset(6); }
    void setZoomPreset25() { editCommands_.updateZoomPreset(7); }
    void alignSlotCenter() { editCommands_.alignSlotCenter(); }
    void alignSlotVerticalCenter() { editCommands_.alignSlotVerticalCenter(); }
    void alignSlotHorizontalCenter() { editCommands_.alignSlotHorizontalCenter(); }
    void undoAction() { editCommands_.undoAction(); }
    void redoAction() { editCommands_.redoAction(); }
    void selectAllSlot() { editCommands_.selectAllSlot(); }
    void deselectAllSlot() { editCommands_.deselectAllSlot(); }
    void deleteThumbnail() { editCommands_.deleteThumbnail(); }
    void openPrinterStatusWindow();
    void openPrinterRemoveWindow();
    void openOtherSettingsWindow() { onOpenOtherSettingsWindow(); }
    void openFavoriteRegisterWindow();
    void openPrintConfirmWindow();
    void openPrintHistoryWindow();
    void openPrintProgressWindow();

protected:
    // The window's value for the main model's print mode.
    virtual int32_t convertPrintMode(model::PrintMode mode) const = 0;
    virtual void onPrintModeChanged() {}
    virtual void onModelChanged() {}
    virtual void onEnvironmentChanged() {}
    virtual void onFrameSetChanged() {}
    virtual void onCurrentLayoutInfoChanged() {}
    virtual void onIsPrintEnableChanged() {}
    virtual void onSwitchSettingsAreaDeployed() {}
    // Handed to the thumbnail strip or the tool bar while it exists.
    virtual void onSortByDefaults();
    virtual void onSortByDate();
    virtual void onSortByName();
    virtual void onSortByOrientation();
    virtual void onSortByReversing();
    virtual void onSwitchThumbnailAreaDeployed();
    virtual void onPageAdd();
    virtual void onPageDelete();
    virtual void onZoomOut();
    virtual void onZoomIn();
    virtual void onGotoPreviousPage();
    virtual void onGotoNextPage();
    virtual void onAutoArrangeSlots();
    // The hooks of the print settings, paper and monitor commands.
    virtual void onShowPrintSettings() {}
    virtual void onUpdatePaperInfo() {}
    virtual void onSystemDidChangeMonitorProfile() {}
    virtual void onOpenOtherSettingsWindow() = 0;

protected:
    MainWindowFavorites& favorites();
    MainWindowImageDrop& imageDrop();
    MainWindowGuide& guide();

    // Reads the footer's print state into IsPrintEnable.
    void readFooter();
    // Reads the cursor's type into MouseCursorType (None without a cursor).
    void readMouseCursor();
    // Read the flags of the tool bar and the thumbnail strip (false without).
    void readToolBar();
    void readThumbnailArea();

private:
    // Re-reads the objects below the main model (or empties them).
    void readModelChain();
    // The layout document (MainWindowPresentationModelBaseLayout.cpp):
    // follows the model's layout (none without a model) and re-reads the
    // layout setting, the current layout and its current page from it.
    void followLayout();
    void readLayout();
    // The image root and the thumbnail list
    // (MainWindowPresentationModelBaseImages.cpp): each followed from the
    // model (none without one), the image root's CanAddImageFile read
    // (false without a root).
    void followImageRoot();
    void readCanAddImageFile();
    void followThumbnail();
    void readGalleryWrap();
    // The categories and the current one (or none) of the layout category
    // type, followed from the model (none without one) and read.
    void followLayoutCategoryType();
    void readTypes();
    // The operation history's CanUndo and CanRedo (false without one).
    void readOperationHistory();
    // The registered printers' entries and the current one (or none).
    void readPrinter();
    // The favourites' entries, the current one and its index (or none).
    void readFavorite();
    // Tells the favourite values again after readFavorite.
    void announceFavorite(bool notifyView);
    // Announces a value with no originator.
    void announce(model::PropertyId id) { notifyPropertyChanged(id, this, nullptr); }
    // What the owner's, the model chain's, the cursor's and the child areas'
    // announcements do, by the identifier announced.
    QMK_PM_RECEIVERS()

    std::weak_ptr<ApplicationPresentationModel> owner_;
    std::shared_ptr<model::MainModel> model_;
    std::weak_ptr<model::MainMediator> mediator_;
    int32_t printMode_ = 0;
    std::weak_ptr<model::Printer> printer_;
    std::weak_ptr<model::Layout> layout_;
    std::weak_ptr<model::LayoutInfo> currentLayoutInfo_;
    std::weak_ptr<model::LayoutCategoryType> layoutCategoryType_;
    std::weak_ptr<model::Environment> environment_;
    std::weak_ptr<model::GalleryWrap> galleryWrap_;
    std::weak_ptr<model::GWFrameSet> frameSet_;
    std::weak_ptr<model::LayoutSetting> layoutSetting_;
    std::weak_ptr<model::LayoutPageInfo> currentLayoutPageInfo_;
    std::weak_ptr<model::ImageRoot> imageRoot_;
    std::weak_ptr<model::OtherSettingData> otherSettingData_;
    std::weak_ptr<model::Thumbnail> thumbnail_;
    std::weak_ptr<model::Favorite> favorite_;
    std::weak_ptr<model::OperationHistory> operationHistory_;
    model::GWPreviewType currentGWPreviewType_ = 0;
    bool isPrintEnable_ = false;
    std::weak_ptr<MainWindowPresentationModelBase> selfPointer_;
    MainWindowEditCommands editCommands_{*this};
    // Shared so that the class head's inline destructor needs them only
    // declared.
    std::shared_ptr<MainWindowFavorites> favorites_;
    std::shared_ptr<MainWindowPrinters> printers_;
    std::shared_ptr<MainWindowPrintStart> printStart_;
    std::shared_ptr<MainWindowImageDrop> imageDrop_;
    std::shared_ptr<MainWindowGuide> guide_;

    QMK_PM_CALLBACK_SLOT(qmkSlot_IsPrintEnableChanged, "IsPrintEnableChanged", Property)
    QMK_PM_CALLBACK_SLOT(qmkSlot_PrintModeChanged, "PrintModeChanged", Property)
};

} // namespace qmk::view_model

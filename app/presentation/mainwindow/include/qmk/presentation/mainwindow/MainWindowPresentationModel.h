// The presentation model of the application's main window, one per run: the
// application presentation model makes it when the window opens and drops it
// when the window closes. It follows the main model through its owner, keeps
// the footer and the privacy policy window, sets the privacy-policy flags at
// creation, takes the stored expansion states when the window has loaded,
// and runs the first-shown sequence (privacy policy, the first-steps guide,
// the printer question). Main thread only.
#pragma once

#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaMainWindow.h"
#include "qmk/presentation/mainwindow/MainWindowEditCommands.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"
#include "qmk/presentation/preview/IPreviewDragDropOwner.h"
#include "qmk/presentation/toolbar/IToolBarAreaOwner.h"

#include <memory>
#include <vector>

namespace qmk::model {
class GalleryWrap;
class GWFrameSet;
class LayoutInfo;
class LayoutPageInfo;
class LayoutSetting;
class ImportFileData;
class ThumbnailDataDouble;
class ILayoutAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class ApplicationPresentationModel;
class MainWindowFavorites;
class MainWindowGuide;
class MainWindowImageDrop;
class MainWindowPrintStart;
class MainWindowPrinters;

class MainWindowPresentationModel : public MainWindowPresentationModelBase,
                                    public IToolBarAreaOwner,
                                    public IPreviewDragDropOwner,
                                    public ILayoutSettingsAreaMainWindow {
public:
    explicit MainWindowPresentationModel(VisualPresentationModel* parent);
    ~MainWindowPresentationModel() override;

    // A new, initialised main window; the application passes no parent.
    static std::shared_ptr<MainWindowPresentationModel> create(VisualPresentationModel* parent);

    // Creates the child areas, the preview, the favourite entries and the
    // privacy-policy flags.
    void initialize() override;

    // The edit commands and their flags; the edit and zoom commands run there.
    MainWindowEditCommands& editCommands() { return editCommands_; }
    const MainWindowEditCommands& editCommands() const { return editCommands_; }

    // The collaborators the commands run in, made with the window.
    MainWindowPrinters& printers();
    MainWindowPrintStart& printStart();

    // Also written back into the thumbnail strip's IsDeployed.
    void setFromObserverIsThumbnailAreaDeployed(bool value, model::Observer* originator,
                                                bool notifyView) override;

    // Null without a main model.
    const model::ILayoutAccessor* getLayoutAccessor() const;

    // Whether image files can be opened now: a printer registered, a start
    // of its own (not by a host) and room for more images; false without a
    // mediator.
    virtual bool canOpenImageFile() const;

    // ---- the mouse cursor ----
    // Also written into the window's cursor, without coming back.
    void setFromObserverMouseCursorType(MouseCursorTypeID value, model::Observer* originator,
                                        bool notifyView) override;
    // ---- end of the mouse cursor ----

    // ---- the tool bar and the thumbnail strip ----
    // IToolBarAreaOwner: the window's main model and current category.
    std::shared_ptr<model::MainModel> ownerModel() const override { return getModel(); }
    std::shared_ptr<TypeInfoPresentationModel> ownerCurrentType() const override {
        return getCurrentType();
    }
    model::Observable* ownerObservable() override { return this; }
    VisualPresentationModel* ownerVisual() override { return this; }
    // The window's acceptDropImageFile command.
    void acceptDropImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data) override {
        MainWindowPresentationModelBase::acceptDropImageFile(data);
    }
    // ---- end of the tool bar and the thumbnail strip ----

    // ---- the preview area and dropped images ----
    std::shared_ptr<PreviewAreaPresentationModel> ownerPreviewArea() const override {
        return getPreviewArea();
    }
    // What the layout settings area reads of the window: the preview (its
    // angle turns the slot fields) and the kind of preview in force (1 the
    // index preview, 0 without a preview).
    model::Observable& getAreaMainWindowObservable() override { return *this; }
    model::PropertyId getAreaMainWindowPreviewAreaChangedId() const override {
        return model::pid::MainWindowPresentationModel_PreviewArea;
    }
    std::shared_ptr<ILayoutSettingsAreaPreviewArea> getAreaPreviewArea() const override;
    uint32_t getAreaCurrentPreviewType() const override;
    // IPreviewDragDropOwner: the preview hands its drags to the window.
    void previewDraggingOver(const std::shared_ptr<DragEventDataPresentationModel>& data) override {
        draggingOver(data);
    }
    void previewAcceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data) override {
        acceptDrop(data);
    }
    // Imports the files into the image root and tells the user of a
    // failure; true when they were imported. No undo step.
    bool importImageFiles(const std::shared_ptr<model::ImportFileData>& files);
    // One thumbnail dropped on the preview: its image into the slot there.
    bool assignSlotImage(const std::shared_ptr<model::ThumbnailDataDouble>& data);
    // Files dropped on the preview: into the slot under the point or as new
    // slots, by layout category.
    bool assignSlotImageFiles(const std::shared_ptr<model::ImportFileData>& files);
    // ---- end of the preview area and dropped images ----

protected:
    // The window's value for the main model's print mode: its number, unchanged.
    int32_t convertPrintMode(model::PrintMode mode) const override {
        return static_cast<int32_t>(mode);
    }
    // ---- the commands ----
    void onContentRendered() override;
    void onShowInstructions() override;
    void onShowPrivacyPolicy() override;
    void onOpenPrivacyPolicyWindow() override;
    void onStartPrint() override;
    void onFavoriteSelectChanged() override;
    void onPrinterSelectionChanged() override;
    void onOpenImageFile() override;
    void onOpenPrinterSearchWindow() override;
    void onOpenPrinterStatusWindow() override;
    void onOpenPrinterRemoveWindow() override;
    void onOpenFavoriteRegisterWindow() override;
    void onOpenPrintConfirmWindow() override;
    void onOpenPrintHistoryWindow() override;
    void onOpenPrintProgressWindow() override;
    void onDraggingOver(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    void onAcceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    void
    onDraggingOverImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    // The payload's files imported (without the drop position) when image
    // files may be opened now and any of them can be imported.
    void
    onAcceptDropImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    // Run in the edit commands.
    void onCopySlot() override { editCommands_.copySlot(); }
    void onPasteSlot() override { editCommands_.pasteSlot(); }
    void onDeleteSlot() override { editCommands_.deleteSlot(); }
    void onRotateSlotRight() override { editCommands_.rotateSlotRight(); }
    void onRotateSlotLeft() override { editCommands_.rotateSlotLeft(); }
    void onBingToFront() override { editCommands_.bingToFront(); }
    void onSendToBack() override { editCommands_.sendToBack(); }
    void onCreateImageSlot() override { editCommands_.createImageSlot(); }
    void onSetZoomPresetWidthFit() override { editCommands_.updateZoomPreset(0); }
    void onSetZoomPresetAllDisplay() override { editCommands_.updateZoomPreset(1); }
    void onSetZoomPreset400() override { editCommands_.updateZoomPreset(2); }
    void onSetZoomPreset200() override { editCommands_.updateZoomPreset(3); }
    void onSetZoomPreset100() override { editCommands_.updateZoomPreset(4); }
    void onSetZoomPreset75() override { editCommands_.updateZoomPreset(5); }
    void onSetZoomPreset50() override { editCommands_.updateZoomPreset(6); }
    void onSetZoomPreset25() override { editCommands_.updateZoomPreset(7); }
    void onAlignSlotCenter() override { editCommands_.alignSlotCenter(); }
    void onAlignSlotVerticalCenter() override { editCommands_.alignSlotVerticalCenter(); }
    void onAlignSlotHorizontalCenter() override { editCommands_.alignSlotHorizontalCenter(); }
    void onUndoAction() override { editCommands_.undoAction(); }
    void onRedoAction() override { editCommands_.redoAction(); }
    void onSelectAllSlot() override { editCommands_.selectAllSlot(); }
    void onDeselectAllSlot() override { editCommands_.deselectAllSlot(); }
    void onDeleteThumbnail() override { editCommands_.deleteThumbnail(); }
    // ---- end of the commands ----
    // What the layout and the open-image conditions announce: the edit
    // commands' flags and CanOpenImageFile read again.
    void onEditConditionChanged() override { editCommands_.changeEditEnable(); }
    void onOpenImageConditionChanged() override { updateCanOpenImageFile(); }

    MainWindowFavorites& favorites();
    MainWindowImageDrop& imageDrop();
    MainWindowGuide& guide();

    // Reads the thumbnail strip's flags (false without one) and tells the
    // user interface.
    void readThumbnailArea();
    // The cursor is observed while held.
    void onMouseCursorChanged() override;
    // The child areas are observed while held; the panel gets this window
    // as its owner.
    void onBasicSettingsPanelUserControlViewModelChanged() override;
    void onFooterAreaContextChanged() override;
    void onColorSettingsPanelUserControlViewModelChanged() override;
    void onLayoutSettingsAreaChanged() override;
    void onToolBarAreaChanged() override;
    void onThumbnailAreaChanged() override;
    void onWindowLoaded() override;
    void onModelChanged() override;
    void onCurrentLayoutChanged() override;
    // What the main model's environment, gallery-wrap frame set and current
    // layout information, followed here, change.
    void onEnvironmentChanged() override;
    void onFrameSetChanged() override;
    void onCurrentLayoutInfoChanged() override;
    void onSwitchSettingsAreaDeployed() override;
    void onClosePrivacyPolicyWindow() override;
    // ---- the tool bar and the thumbnail strip ----
    void onCurrentTypeChanged() override;
    // The thumbnails are made again for the new monitor profile.
    void onSystemDidChangeMonitorProfile() override;
    // ---- end of the tool bar and the thumbnail strip ----
    // ---- what the collaborators keep: their values' setters and hooks ----
    void setFromObserverCurrentFavorite(std::shared_ptr<FavoriteInfoPresentationModel> value,
                                        model::Observer* originator, bool notifyView) override;
    void setFromObserverCurrentPrinter(std::shared_ptr<PrinterInfoPresentationModel> value,
                                       model::Observer* originator, bool notifyView) override;
    void setFromObserverCurrentType(std::shared_ptr<TypeInfoPresentationModel> value,
                                    model::Observer* originator, bool notifyView) override;
    void setForObservableCurrentType(std::shared_ptr<TypeInfoPresentationModel> value,
                                     model::Observer* originator) override;
    void onFavoritesChanged() override;
    void onRegisteredPrintersChanged() override;
    void onCloseFavoriteRegisterWindow() override;
    void onClosePrintHistoryWindow() override;
    void onClosePrintConfirmWindow() override;
    void onClosePrintProgressWindow() override;
    void onClosePrinterRemoveWindow() override;
    // ---- end of what the collaborators keep ----
    // ---- the preferences window ----
    // The window over a copy of the stored settings, shown modally.
    void onOpenOtherSettingsWindow() override;
    // OK commits the copy (and, with the show-all box ticked, asks every
    // question again); paper information read meanwhile empties the undo
    // history, also after Cancel.
    void onCloseOtherSettingsWindow() override;
    // ---- end of the preferences window ----

private:
    MainWindowEditCommands editCommands_{*this};
    // Shared so that the header needs them only declared.
    std::shared_ptr<MainWindowFavorites> favorites_;
    std::shared_ptr<MainWindowPrinters> printers_;
    std::shared_ptr<MainWindowPrintStart> printStart_;
    std::shared_ptr<MainWindowImageDrop> imageDrop_;
    std::shared_ptr<MainWindowGuide> guide_;

    // The child areas observed now, each let go of when another is held.
    struct ObservedChildAreas {
        std::weak_ptr<model::Observable> panel;
        std::weak_ptr<model::Observable> footer;
        std::weak_ptr<model::Observable> colorPanel;
        std::weak_ptr<model::Observable> layoutSettingsArea;
        std::weak_ptr<model::Observable> toolBar;
        std::weak_ptr<model::Observable> thumbnailArea;
        std::weak_ptr<model::Observable> mouseCursor;
    };
    ObservedChildAreas observed_;

    // CanOpenImageFile set from canOpenImageFile().
    void updateCanOpenImageFile();
};

} // namespace qmk::view_model

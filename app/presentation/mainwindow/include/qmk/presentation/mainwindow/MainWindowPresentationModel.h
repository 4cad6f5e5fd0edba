// The presentation model of the application's main window, one per run: the
// application presentation model makes it when the window opens and drops it
// when the window closes. It follows the main model through its owner, keeps
// the footer and the privacy policy window, sets the privacy-policy flags at
// creation, takes the stored expansion states when the window has loaded,
// and runs the first-shown sequence (privacy policy, the first-steps guide,
// the printer question). Main thread only.
#pragma once

#include "dp/discovery/PrinterInfo.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaMainWindow.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"
#include "qmk/presentation/preview/IPreviewDragDropOwner.h"
#include "qmk/presentation/toolbar/IToolBarAreaOwner.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {
class ImportFileData;
class ThumbnailDataDouble;
class ColorMode;
class ILayoutAccessor;
class IOtherSettingDataAccessor;
class IFavoriteAccessor;
class IPrintHistoryAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class MainWindowPresentationModel : public MainWindowPresentationModelBase,
                                    public IToolBarAreaOwner,
                                    public IPreviewDragDropOwner,
                                    public ILayoutSettingsAreaMainWindow {
public:
    // The version the privacy policy is confirmed for when its window closes.
    static constexpr const char* kPrivacyPolicyVersion = "1.6.0";

    using MainWindowPresentationModelBase::MainWindowPresentationModelBase;

    // A new, initialised main window; the application passes no parent.
    static std::shared_ptr<MainWindowPresentationModel> create(VisualPresentationModel* parent);

    void initialize() override;

    // Also written back into the thumbnail strip's IsDeployed.
    void setFromObserverIsThumbnailAreaDeployed(bool value, model::Observer* originator,
                                                bool notifyView) override;

    // Null without a main model.
    const model::ILayoutAccessor* getLayoutAccessor() const;

    // The footer follows the frame set in the gallery-wrap category and the
    // current layout information in every other.
    void updateIsPrintEnable();
    // After a printer change and the first start's questions: with easy
    // print settings in use, an automatic ICC profile and a roll bin as the
    // paper source, the media type follows the bin (not for a registered or
    // relation favourite, nor while the area applies them itself).
    virtual void runEasyPrintSettings();
    bool isSelectedUsingProfileAuto() const;
    bool isSelectedRollPaperExceptAuto() const;
    // Whether image files can be opened now: a printer registered, a start
    // of its own (not by a host) and room for more images; false without a
    // mediator.
    virtual bool canOpenImageFile() const;

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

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
    // The payload's files imported (without the drop position) when image
    // files may be opened now and any of them can be imported.
    void acceptDropImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    // The tool bar pages the frame set in the gallery-wrap category and the
    // current layout information in every other.
    void updateToolBar();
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
    // The file types the open dialog offers.
    static constexpr const char* kImageFileTypes = "jpg,jpeg,jpe,tif,tiff";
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
    // Files from outside dropped on the preview, by layout category and
    // gallery-wrap preview type.
    bool
    onAcceptDropFromOtherApplication(const std::shared_ptr<DragEventDataPresentationModel>& data,
                                     model::TypeID category, model::GWPreviewType previewType);
    // One thumbnail dropped on the preview: its image into the slot there.
    bool assignSlotImage(const std::shared_ptr<model::ThumbnailDataDouble>& data);
    // Files dropped on the preview: into the slot under the point or as new
    // slots, by layout category.
    bool assignSlotImageFiles(const std::shared_ptr<model::ImportFileData>& files);
    // Files dropped on the gallery wrap's whole preview: into the strip only.
    bool
    importImageFilesWithApplicationService(const std::shared_ptr<model::ImportFileData>& files);
    // ---- end of the preview area and dropped images ----

    // ---- the favourites ----
    // The pop-up: the favourites (a separator after the first when there
    // are several), then a separator, the save entry, a separator and the
    // edit entry.
    void createFavoriteItemData();
    void updateFavoriteItems();
    // A pick: remembered as the previous favourite's successor; a favourite
    // that needs the host's images again asks first, and Cancel refuses it.
    // Picks while a favourite is applied are ignored.
    void setFromObserverCurrentFavorite(std::shared_ptr<FavoriteInfoPresentationModel> value,
                                        model::Observer* originator, bool notifyView) override;
    // Applies one favourite through the mediator; one that cannot be applied
    // asks whether to remove it.
    void changeCurrentFavorite(const FavoriteInfoPresentationModel& favorite);
    // The favourite model (the accessor of its limits and images) and the
    // print history; null without a main model.
    const model::IFavoriteAccessor* getFavoriteAccessor() const;
    const model::IPrintHistoryAccessor* getPrintHistoryAccessor() const;
    // ---- end of the favourites ----

    // ---- the printers and the layout category ----
    // The pop-up's pick: the add and remove entries open their dialogs and
    // leave CurrentPrinter; a printer empties the undo history and is stored.
    void setFromObserverCurrentPrinter(std::shared_ptr<PrinterInfoPresentationModel> value,
                                       model::Observer* originator, bool notifyView) override;
    // A category picked here: the layout-mode message and the zoom rule, then
    // the category applied through the favourite area's operations.
    void setFromObserverCurrentType(std::shared_ptr<TypeInfoPresentationModel> value,
                                    model::Observer* originator, bool notifyView) override;
    // Message 49 when both are set and their identifiers differ.
    void checkColorMode(const std::shared_ptr<model::ColorMode>& before,
                        const std::shared_ptr<model::ColorMode>& after);
    // 57 into or out of gallery wrap, 52 into and 53 out of nesting.
    void showChangeLayoutModeMessage(const TypeInfoPresentationModel* before,
                                     const TypeInfoPresentationModel* after);
    // When the category changed: fit width for nesting, show all otherwise.
    void setDefaultPresetID(model::TypeID before, model::TypeID after);
    // ---- end of the printers and the layout category ----

protected:
    // The number of the model's print mode, unchanged.
    int32_t convertPrintMode(model::PrintMode mode) const override {
        return static_cast<int32_t>(mode);
    }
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
    void onEnvironmentChanged() override;
    void onFrameSetChanged() override;
    void onCurrentLayoutInfoChanged() override;
    void onContentRendered() override;
    void onSwitchSettingsAreaDeployed() override;
    void onShowInstructions() override;
    void onShowPrivacyPolicy() override;
    void onOpenPrivacyPolicyWindow() override;
    void onClosePrivacyPolicyWindow() override;
    // ---- the favourites ----
    // The register dialog over the favourite model's name limits; OK
    // registers the current settings under the name.
    void onOpenFavoriteRegisterWindow() override;
    void onCloseFavoriteRegisterWindow() override;
    // The history and favourites dialog over copies; OK hands the edited
    // lists (and a history entry to apply) to the mediator.
    void onOpenPrintHistoryWindow() override;
    void onClosePrintHistoryWindow() override;
    void onFavoritesChanged() override { updateFavoriteItems(); }
    void onFavoriteSelectChanged() override;
    // ---- end of the favourites ----
    // ---- the print dialogs ----
    // The confirmation over the main model's accessors; OK keeps the
    // do-not-show box in "ShowConfirmPrintingWindow".
    void onOpenPrintConfirmWindow() override;
    void onClosePrintConfirmWindow() override;
    // The progress window runs one print of a new print mediator; its
    // result is shown once it has closed. A nesting sheet gets its preview
    // length back afterwards.
    void onOpenPrintProgressWindow() override;
    void onClosePrintProgressWindow() override;
    // ---- end of the print dialogs ----
    // ---- the tool bar and the thumbnail strip ----
    void onCurrentTypeChanged() override;
    // The thumbnails are made again for the new monitor profile.
    void onSystemDidChangeMonitorProfile() override;
    // ---- end of the tool bar and the thumbnail strip ----
    // ---- the preview area and dropped images ----
    void onOpenImageFile() override;
    void onDraggingOver(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    void onAcceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    void
    onDraggingOverImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data) override;
    // ---- end of the preview area and dropped images ----
    // ---- the printers and the layout category ----
    void onRegisteredPrintersChanged() override;
    void onPrinterSelectionChanged() override;
    // The search dialog, then (unless cancelled) the status dialog for the
    // chosen printers and the printer information file written again.
    void onOpenPrinterSearchWindow() override;
    void onOpenPrinterStatusWindow() override;
    void onOpenPrinterRemoveWindow() override;
    void onClosePrinterRemoveWindow() override;
    // ---- end of the printers and the layout category ----
    // ---- the preferences window ----
    // The window over a copy of the stored settings, shown modally.
    void onOpenOtherSettingsWindow() override;
    // OK commits the copy (and, with the show-all box ticked, asks every
    // question again); paper information read meanwhile empties the undo
    // history, also after Cancel.
    void onCloseOtherSettingsWindow() override;
    // ---- end of the preferences window ----
    // ---- print start ----
    // The checks, then (with "ShowConfirmPrintingWindow" on) the print
    // confirmation, the nesting roll length and the print progress window;
    // the confirmation and progress windows open through their hooks.
    void onStartPrint() override;
    // ---- end of print start ----

private:
    // The window's one preview area, made at initialisation, follows the
    // window's main model.
    void createPreviewArea();
    void bindPreviewArea();

    void openPrivacyPolicyWindowExecute();
    void updatePrivacyPolicyFlags();

    // The colour-reproduction note: the printable uses such an image and the
    // print settings area has it switched on.
    bool isCrpPrint() const;
    // The nesting sheet's roll length: for the print or for the preview.
    void applyNestingRollPaperSize(bool preview);
    // The previous favourite shown in the pop-up again.
    void restorePreviousFavorite();

    std::shared_ptr<FavoriteInfoPresentationModel> favoriteSaveItem_;
    std::shared_ptr<FavoriteInfoPresentationModel> favoriteEditItem_;
    std::vector<std::shared_ptr<FavoriteInfoPresentationModel>> favoriteSeparatorItems_;
    std::shared_ptr<FavoriteInfoPresentationModel> previousFavorite_;
    bool isFavoriteSelectionRefused_ = false;
    bool isFavoriteChangeInProgress_ = false;
    bool isRegisteringFavorite_ = false;
    std::shared_ptr<PrinterInfoPresentationModel> previousPrinter_;
    std::vector<dp::discovery::PrinterInfo> targetPrinters_;
    bool isRevertingPrinterSelection_ = false;
    // Whether the last print confirmation ended with OK; true while none is
    // asked.
    bool isPrintConfirmed_ = false;
    std::weak_ptr<model::Observable> observedPanel_;
    std::weak_ptr<model::Observable> observedFooter_;
    std::weak_ptr<model::Observable> observedColorPanel_;
    std::weak_ptr<model::Observable> observedLayoutSettingsArea_;
    std::weak_ptr<model::Observable> observedToolBar_;
    std::weak_ptr<model::Observable> observedThumbnailArea_;
    std::weak_ptr<model::Observable> observedMouseCursor_;
};

} // namespace qmk::view_model

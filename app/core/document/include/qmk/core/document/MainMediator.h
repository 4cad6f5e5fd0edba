// The one object that holds every domain model of a main model: it makes the
// change tracker, the rotate-90 calculator and the service container at
// start-up, brings the models up in a fixed order, runs every change as a
// model operation with its follow-ups, watches the tone curves and writes
// the last slot size when processing ends. The work is done by editors over
// one context record: MediatorStartup, ModelRelationUpdater, ToneCurveWatch.
#pragma once

#include "qmk/common/PreferencesSaving.h"
#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/core/document/MainMediatorBase.h"
#include "qmk/core/document/MediatorContext.h"
#include "qmk/core/document/MediatorImageOperations.h"
#include "qmk/core/document/ModelRelationUpdater.h"
#include "qmk/core/document/ToneCurveWatch.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/userdata/FavoriteInfoList.h"
#include "qmk/userdata/FavoriteTypeID.h"
#include "qmk/userdata/PrintHistoryInfoList.h"

#include <functional>
#include <memory>
#include <string>

namespace qmk::model {

class ColorMode;
class CorrectionImageSetting;
class CorrectionPrintSettingAccessor;
class ICorrectionPrintSettingAccessor;
class IMainMediatorDelegate;
class IPrintSettingAccessor;
class IPrintable;
class MainModel;
class PrintMediator;
class PrintHistoryInfo;
class PrintSetting;
class Size;

class MainMediator : public MainMediatorBase,
                     public IModelRelationManager,
                     public ILayoutCategoryObserver,
                     public IThumbnailImageCountResetter {
public:
    using Function = MediatorFunction;

    // Every pointer but the image data creator must be set: "Argument is
    // null" (std::invalid_argument) otherwise.
    static std::shared_ptr<MainMediator>
    create(ImageCacheSystemID imageCacheSystemId, std::shared_ptr<ImageManager> imageManager,
           std::shared_ptr<Favorite> favorite, std::shared_ptr<PrintHistory> printHistory,
           std::shared_ptr<Printer> printer, std::shared_ptr<LayoutCategoryType> layoutCategory,
           std::shared_ptr<PrinterMarks> printerMarks, std::shared_ptr<Layout> layout,
           std::shared_ptr<DragOperationInfo> dragOperationInfo,
           std::shared_ptr<ColorManagement> colorManagement,
           std::shared_ptr<CorrectionSettings> correctionSettings,
           std::shared_ptr<ImageRoot> imageRoot, std::shared_ptr<Thumbnail> thumbnail,
           std::shared_ptr<Render> render, std::shared_ptr<OtherSettingData> otherSettingData,
           std::shared_ptr<Environment> environment,
           std::shared_ptr<ImageDataCreator> imageDataCreator,
           std::shared_ptr<TextSettingManager> textSettingManager,
           std::shared_ptr<SlotSizeSetting> slotSizeSetting,
           std::shared_ptr<PatternPrintSettings> patternPrintSettings,
           std::shared_ptr<GalleryWrap> galleryWrap,
           std::shared_ptr<OperationHistory> operationHistory);
    MainMediator(const MainMediator&) = delete;
    MainMediator& operator=(const MainMediator&) = delete;
    ~MainMediator() override;

    // Not owned; may be null.
    void setDelegate(IMainMediatorDelegate* delegate) { context_.delegate = delegate; }
    IMainMediatorDelegate* delegate() const { return context_.delegate; }

    // Once, by the main model.
    void initializeAtStartup();
    // Writes the last slot size, then lets the favourites save themselves:
    // the files that could not be written (a second call writes them again).
    std::vector<common::PreferencesSaveFailure> endProcessing();
    bool isStarting() const { return context_.starting; }

    MQTResult operateModel(const ModelOperation& operation) override;
    void startObserving() { updater_.startObserving(); }
    bool stopObserving() { return updater_.stopObserving(); }
    ModelRelationUpdater& relationUpdater() { return updater_; }
    ToneCurveWatch& toneCurveWatch() { return watch_; }

    std::shared_ptr<service::Container> serviceContainer() const { return context_.container; }
    // Made at start-up, directly after the service container.
    std::shared_ptr<application_service::ApplicationServiceContainer>
    applicationServiceContainer() const {
        return context_.applicationServices;
    }
    void setServiceContainer(std::shared_ptr<service::Container> container);
    std::shared_ptr<IRotate90AngleCalculator> getRotate90AngleCalculator() const {
        return context_.rotate90;
    }
    std::shared_ptr<ModelStatusManager> modelStatusManager() const {
        return context_.statusManager;
    }
    ImageCacheSystemID getImageCacheSystemID() const { return context_.imageCacheSystemId; }
    // The printer's current print setting; null without one.
    std::shared_ptr<PrintSetting> getPrintSetting() const;
    const MediatorContext& context() const { return context_; }

    // Registers the models with a new change tracker; a second call does nothing.
    void initializeModelStatusManager();

    // The printer's current print setting as the corrections ask it.
    const ICorrectionPrintSettingAccessor& correctionPrintSettingAccessor();

    // ---- printing and the other settings
    // A print mediator over the current printable, with a draw contents
    // creator made for printing, the category's usage recorder and the
    // delegate's print-mediator delegate.
    std::shared_ptr<PrintMediator>
    createPrintMediator(std::shared_ptr<IImageErrorHandler> errorHandler);
    // The layout (categories 0 to 2) or the gallery wrap (3); none otherwise.
    std::shared_ptr<IPrintable> getCurrentPrintable() const;
    // The maxima of the custom paper ranges; 0 by 0 without them.
    Size getCustomPaperSizeMax_100mm(const PrintSetting& printSetting) const;
    bool isCurrentInputBinRollPaper() const;
    bool isRollPaperSupported() const;
    // The preferences window's OK: the edited copy's parts become the live
    // ones and are saved with every store, the preview cache is cleared when
    // the high-definition choice changed, and the preferences reach the
    // print setting; the current favourite stays.
    void updateOtherSetting(const OtherSettingData& edited, const std::function<void()>& commit,
                            MainModel& mainModel);

    // ---- the gallery-wrap mode
    // Starts it at the image of that index (none for an index without an
    // image); coming from gallery wrap with reselect, the image targeted
    // before becomes the target again, at its default position.
    void startGalleryWrap(TypeID previousCategory, int imageIndex, bool reselect);
    void stopGalleryWrap();

    // Leaving gallery wrap stops its mode and rebuilds the preview.
    void onCurrentLayoutCategoryTypeChangedInApplyingFavorite(TypeID from, TypeID to) override;
    // ---- pages, slots and the images' use counts (MediatorImageOperations)
    // Images that could not be read lose every use.
    void resetThumbnailImageCountsIfNeeds() override;
    // Deleting the current slot or the selection empties the undo history.
    void deleteCurrentImageSlot() { images_.deleteCurrentImageSlot(); }
    void removeImageCount(const ImageID& id, int32_t itemID) {
        images_.removeImageCount(id, itemID);
    }
    void changeThumbnailImageCounts(const std::vector<ImageID>& ids, uint32_t count) {
        images_.changeThumbnailImageCounts(ids, count);
    }
    void updateMainImages() { images_.updateMainImages(); }
    bool canOpenImageFile() const { return images_.canOpenImageFile(); }
    void updatePreview() { images_.updatePreview(); }
    MQTResult updateRegisteredLayouts(const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
                                      std::shared_ptr<LayoutTypeInfo>* result) {
        return images_.updateRegisteredLayouts(items, result);
    }

    // ---- favourites (MediatorFavoriteOperations)
    // Applies a favourite with the tone-curve watch paused; after 0 or 11
    // the gallery-wrap mode starts when the favourite entered it, then the
    // favourite's follow-ups run.
    MQTResult changeCurrentFavorite(FavoriteTypeID type, const std::string& fileName);
    // The preview is refreshed whatever went.
    void removeFavorite(FavoriteTypeID type, const std::string& fileName);
    FavoriteInfoList cloneFavorites(bool loadData) const;
    // The print history and favourites window confirmed; the undo history
    // is emptied when the list or the current favourite changed. Answers DiskWrite
    // when the favourites could not all be written, else Success.
    MQTResult updateFavoriteAndPrintHistory(const FavoriteInfoList& favorites,
                                            const PrintHistoryInfoList& histories,
                                            const std::shared_ptr<PrintHistoryInfo>& applyEntry,
                                            const std::function<bool()>& confirmRemove,
                                            const std::function<void()>& afterApply);
    // After the first printer was registered: the printer default current
    // and the print setting at its defaults.
    void maintainFavoriteAtFirstTime();
    void updateOnModelRelationAfterFavoriteChanged();
    // True in the nesting category.
    bool needArrangeLayoutSlot() const;

    // ---- colour and tone curves (MediatorColorOperations); each change
    // empties the undo history
    void changeCurrentColorMode(const std::shared_ptr<ColorMode>& mode);
    void changeCurrentProfileIndex(int32_t index);
    void changeCurrentToneCurveChannelID(ToneCurveChannelID channel);
    void updateIsHRP(bool hrp, bool lrp);
    void updateCorrectionData(const std::shared_ptr<CorrectionImageSetting>& setting);
    MQTResult loadFromToneCurveFile(const std::string& path);
    MQTResult saveToToneCurveFile(const std::string& path) const;
    void updateMatchingMethodsOfColorManagement();
    void updatePrinterProfilesOfColorManagement();

protected:
    explicit MainMediator(ImageCacheSystemID imageCacheSystemId);
    void onCrpMediatorChanged() override;
    // The tone curves back to their defaults with the watch paused.
    void onResetToneCurves() override;
    // Adding and deleting a page empty the undo history.
    void onPageAdd() override { images_.addPage(); }
    void onPageDelete() override { images_.deletePage(); }

private:
    // Before the context: the models keep references to them to the end.
    std::unique_ptr<CorrectionPrintSettingAccessor> correctionAccessor_;
    MediatorContext context_;
    ModelRelationUpdater updater_{context_};
    ToneCurveWatch watch_{context_, updater_};
    MediatorImageOperations images_{context_, updater_};
};

} // namespace qmk::model

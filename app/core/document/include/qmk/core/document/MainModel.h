// The root of the core model: one of every domain model of the application,
// the image pipeline's objects of this model and the main mediator that links
// them and runs every operation on them. The application has one (image
// cache system 0); each pattern print window makes a second (1) over the same
// image manager and environment.
#pragma once

#include "qmk/common/PreferencesSaving.h"
#include "qmk/core/document/MainModelBase.h"
#include "qmk/image/ImageCacheSystemID.h"

#include <memory>
#include <vector>

namespace qmk::model {

class IColorManagementAccessor;
class ICorrectionSettingsAccessor;
class IGalleryWrapAccessor;
class IImageDataCreatorDelegate;
class IImageRootAccessor;
class IMainModelDelegate;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class IPrintHistoryAccessor;
class IPrintSettingAccessor;
class IPrinterAccessor;
class ImageAdjustSetting;
class ImageDataCreator;
class ImageErrorHandler;
class ImageManager;
class PrintLayoutMode;
class SlotSizeSetting;
class TextSettingManager;

class MainModel : public MainModelBase {
public:
    // std::invalid_argument "imageManager is null" or "environment is null"
    // (the image manager is checked first) and nothing is made.
    static std::shared_ptr<MainModel>
    create(ImageCacheSystemID imageCacheSystemId, IMainModelDelegate* delegate,
           std::shared_ptr<PrintLayoutMode> printLayoutMode, PrintMode printMode,
           std::shared_ptr<ImageManager> imageManager, std::shared_ptr<Environment> environment);
    MainModel(ImageCacheSystemID imageCacheSystemId, IMainModelDelegate* delegate,
              std::shared_ptr<PrintLayoutMode> printLayoutMode);
    ~MainModel() override;
    MainModel(const MainModel&) = delete;
    MainModel& operator=(const MainModel&) = delete;

    // The delegate's before hook, the mediator's start-up, the after hook.
    void initializeAtStartup();
    // The files that could not be written (a second call writes them again).
    std::vector<common::PreferencesSaveFailure> endProcessing();
    // Writes the paper and slot size histories (at quit, after
    // endProcessing): the files that could not be written.
    std::vector<common::PreferencesSaveFailure> selectHistoryWrite();

    // Null when the child (or the printer's current print setting) is missing.
    const IPrinterAccessor* getPrinterAccessor() const;
    const IPrintSettingAccessor* getPrintSettingAccessor() const;
    const ILayoutAccessor* getLayoutAccessor() const;
    const ILayoutCategoryAccessor* getLayoutCategoryAccessor() const;
    const IPrintHistoryAccessor* getPrintHistoryAccessor() const;
    const IImageRootAccessor* getImageRootAccessor() const;
    const ICorrectionSettingsAccessor* getCorrectionSettingsAccessor() const;
    const IColorManagementAccessor* getColorManagementAccessor() const;
    const IGalleryWrapAccessor* getGalleryWrapAccessor() const;

    std::shared_ptr<ImageManager> getImageManager() { return imageManager_; }
    std::shared_ptr<ImageDataCreator> getImageDataCreator() const { return imageDataCreator_; }
    std::shared_ptr<ImageErrorHandler> getErrorHandler() const { return errorHandler_; }
    std::shared_ptr<TextSettingManager> getTextSettingManager() const {
        return textSettingManager_;
    }
    std::shared_ptr<SlotSizeSetting> getSlotSizeSetting() const { return slotSizeSetting_; }
    // The print layout mode as the image data creator's delegate; null for
    // the application's model.
    IImageDataCreatorDelegate* getImageDataCreatorDelegate() const;
    ImageCacheSystemID getImageCacheSystemID() const { return imageCacheSystemId_; }
    IMainModelDelegate* delegate() const { return delegate_; }

    // Over the current colour management, other setting data and corrections.
    std::shared_ptr<ImageAdjustSetting> createImageAdjustSetting() const;
    void cancelImageTaskAll();
    bool isBusy() const;
    void stopCreateImage();

protected:
    void initialize() override;

private:
    // Once: a model that has a mediator is left as it is.
    void prepare(PrintMode printMode, std::shared_ptr<ImageManager> imageManager,
                 std::shared_ptr<Environment> environment);

    // First, so that it goes last: the image data creator and the other
    // objects below hold plain pointers to the mode's delegate interfaces.
    std::shared_ptr<PrintLayoutMode> printLayoutMode_;
    std::shared_ptr<ImageManager> imageManager_;
    std::shared_ptr<ImageDataCreator> imageDataCreator_;
    std::shared_ptr<ImageErrorHandler> errorHandler_;
    std::shared_ptr<TextSettingManager> textSettingManager_;
    std::shared_ptr<SlotSizeSetting> slotSizeSetting_;
    IMainModelDelegate* delegate_;
    ImageCacheSystemID imageCacheSystemId_;
};

} // namespace qmk::model

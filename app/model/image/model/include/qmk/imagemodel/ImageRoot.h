// The model object that owns every image the application holds. The master
// images are all images in the order obtained (from the host at start-up, by
// import, less those deleted); the main images are those the current image
// filter lets through, which the strip, the layout, gallery wrap and printing
// work with. At most 100 images, each with at most 100 items (placements).
// Other models reach it through its six interfaces. Main thread only.
//
// What the root can do is listed below by area, each area forwarded to the
// editor beside it that does the work; the editors share ImageRootContext,
// which reads and sets the root's two stored lists. The root's own members
// are its start-up, the favourite records and its hooks.
#pragma once

#include "qmk/image/IGWImageRootAccessor.h"
#include "qmk/image/IGWImageRootModifier.h"
#include "qmk/image/IImageCorrectionSettingAccessor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/IImageRootModifier.h"
#include "qmk/imagemodel/IImageRootDelegate.h"
#include "qmk/imagemodel/IImageRootImageManager.h"
#include "qmk/imagemodel/ImageRootBase.h"
#include "qmk/imagemodel/ImageRootContext.h"
#include "qmk/imagemodel/ImageRootDeletionEditor.h"
#include "qmk/imagemodel/ImageRootGWEditor.h"
#include "qmk/imagemodel/ImageRootHRPEditor.h"
#include "qmk/imagemodel/ImageRootImportEditor.h"
#include "qmk/imagemodel/ImageRootItemEditor.h"
#include "qmk/imagemodel/ImageRootMasterImageEditor.h"
#include "qmk/imagemodel/ImageRootQueries.h"
#include "qmk/imagemodel/ImageRootStartUpEditor.h"
#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class IImageFilter;
class ILayoutCategoryAccessor;
class ImageManager;

class ImageRoot : public ImageRootBase,
                  public IImageCorrectionSettingAccessor,
                  public IImageRootAccessor,
                  public IImageRootModifier,
                  public IFavoriteDataSerializable,
                  public IGWImageRootAccessor,
                  public IGWImageRootModifier {
public:
    // Images at most, and items per image at most.
    static constexpr unsigned int kMaxImageCount = ImageRootContext::kMaxImageCount;
    static constexpr unsigned int kMaxCountPerImage = ImageRootContext::kMaxCountPerImage;

    // Use create; public for make_shared.
    ImageRoot();
    ~ImageRoot() override;
    // The editors hold the root's own context, so a root is never copied.
    ImageRoot(const ImageRoot&) = delete;
    ImageRoot& operator=(const ImageRoot&) = delete;

    // Empty, without filter, manager, delegate, category accessor or observer.
    static std::shared_ptr<ImageRoot> create();
    static unsigned int getMaxCountPerImage() { return kMaxCountPerImage; }

    // ---- start-up
    // Must run before the master list changes: every change recomputes the
    // main images with the filter and the category. The accessor is not owned.
    void initializeAtStartup(std::shared_ptr<IImageFilter> filter,
                             std::shared_ptr<IImageRootImageManager> imageManager,
                             const ILayoutCategoryAccessor* categoryAccessor);
    // The same over the application's image manager.
    void initializeAtStartup(std::shared_ptr<IImageFilter> filter,
                             std::shared_ptr<ImageManager> imageManager,
                             const ILayoutCategoryAccessor* categoryAccessor);
    // Not owned; null for none.
    void setObserver(IImageRootObserver* observer);
    void setDelegate(IImageRootDelegate* delegate);

    std::vector<std::string> takeHandOffFilesLeftOut() const override {
        return startUp_.takeFilesLeftOut();
    }
    // ---- start-up images: the delegate's, else the host's (ImageRootStartUpEditor)
    bool setupImages(bool standAlone, bool currentImageOnly);

    // ---- import of files and new images (ImageRootImportEditor)
    MQTResult importFiles(const ImportFileData& files, unsigned itemsPerImage,
                          std::vector<ImageID>* ids,
                          std::vector<std::shared_ptr<ImageIDSet>>* sets) override;
    bool canAddImageFiles(unsigned int count) const;
    static ImageSourceType imageSourceTypeForAppType();
    int getColorSpace(const ImageDataSpec& spec, std::string* name) const override;

    // ---- deletion and the caches of every image (ImageRootDeletionEditor)
    void deleteImages(ImageCacheSystemID cacheSystem, const std::vector<int>& ids) override;
    void clearCacheAll(ImageCacheSystemID cacheSystem);
    void clearPreviewCache(ImageCacheSystemID cacheSystem);
    void releaseGWEffectImageCacheAll(ImageCacheSystemID cacheSystem) override;

    // ---- master images and the main images (ImageRootMasterImageEditor)
    unsigned int getImageCount() const;
    bool hasImage(const ImageID& id) const;
    std::shared_ptr<Image> getImage(const ImageID& id) const override;
    std::vector<ImageID> getImageIDs() const override;
    ImageID imageID(int index) const override;
    void setInvalidOfImageID(const ImageID& id) override;
    std::vector<std::shared_ptr<Image>> mainImages() const override;
    std::vector<std::shared_ptr<Image>> getUnusedImages() const override;
    bool isInMainImages(const ImageID& id) const override;
    bool updateMainImages() override;
    bool updateImageFilter(std::shared_ptr<IImageFilter> filter) override;

    // ---- one image's name, sizes and resolution (ImageRootQueries)
    bool imageName(const ImageID& id, std::string* name) const override;
    bool getImageName(const ImageID& id, std::string* name) const override;
    bool imageSize(const ImageID& id, ImageSize* size) const override;
    ImageSize getImageSize(const ImageID& id) const override;
    bool getImageItemSize(const ImageID& id, int itemID, ImageSize* size) const override;
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID& id) const override;
    bool imageResolution(const ImageID& id, uint32_t* horizontal,
                         uint32_t* vertical) const override;

    // ---- placements: items, counts and trims (ImageRootItemEditor)
    bool canCountUpImage(const ImageID& id, unsigned n) const override;
    bool isMaxCount(const ImageID& id, bool beyond) const override;
    MQTResult countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set) override;
    bool removeImageCount(const ImageID& id, int itemID) override;
    void clearAllImageCount() override;
    int getImageCount(const ImageID& id) const override;
    std::vector<int> getImageItemIDs(const ImageID& id) const override;
    bool setTrimRect(const ImageID& id, int itemID, const Rect& trimRect) override;
    bool imageTrimRect(const ImageID& id, int itemID, Rect* result) const override;

    // ---- processing switches, HDR print and LUMEQ (ImageRootHRPEditor)
    bool imageFilterState(const ImageID& id, ImageSettingFilterType type) const override;
    bool setImageFilterState(const ImageID& id, ImageSettingFilterType type, bool on);
    bool isHRPImage(const ImageID& id) const override;
    bool getIsHRPAvailable(const ImageID& id, bool* available) const;
    bool getIsLUMEQAvailable(const ImageID& id, bool* available) const;
    bool hasHRPAvailableImage() const override;
    bool hasLUMEQAvailableImage() const;
    int32_t hrpSettingImageCount() const override;
    int32_t hrpAvailableImageCount() const override;
    SelectionStateID getUseHRPStateID() const override;
    std::vector<std::shared_ptr<CorrectionImageData>> getHRPImageSettings() const override;
    void updateImageIsHRP(const std::vector<std::shared_ptr<CorrectionImageData>>& rows) override;
    void updateAllImageIsHRP(bool on) override;

    // ---- the gallery-wrap target and order (ImageRootGWEditor)
    void changeGWTarget(const ImageID& id) override;
    void clearGWTargetAll() override;
    std::shared_ptr<Image> currentImage() const override;
    bool isEqualCurrentImageID(const ImageID& id) const override;
    ImageRotate gwRotate() const override;
    void changeGWImageRotate(RotateOperation operation) override;
    void setPrintTargetToSplitImage(int index, bool on) override;
    void setPrintTargetToAllSplitImages(bool on) override;
    void changeSplitCount(int count, bool keep) override;
    void changeFrameSetPosition(double scale, const Point& center_px) override;
    void changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                double trimScaleY) override;
    void changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                double trimScaleY, ImageRotate rotate) override;
    void getFrameSetPosition(double* scale, Point* center_px) const override;
    void sortImages(const std::vector<std::shared_ptr<ImageID>>& ids) override;
    void releaseGWImageInfoAll() override;
    static ImageRotate rotateAngle(ImageRotate current, RotateOperation operation);

    // ---- favourites and undo: the root keeps nothing in a favourite or an
    // undo snapshot; applying one only recomputes the main images.
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const override;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const override;
    void preDeserializeFavorite() override;
    void postDeserializeFavorite() override;
    void deserializeToDefault() override;
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                  const Memento* memento) override;

protected:
    // Master images are tracked under model type 7 while the root is.
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onUnregisterToStatusManager(IModelStatusManager* manager) override;
    void setForSelfMasterImages(std::vector<std::shared_ptr<Image>> images) override;
    // Derives the main images and whether one more file may be imported.
    void onMasterImagesChanged() override;

private:
    ImageRootContext context_;
    ImageRootMasterImageEditor masters_{context_, *this};
    ImageRootImportEditor import_{context_};
    mutable ImageRootStartUpEditor startUp_{context_, import_, *this};
    ImageRootDeletionEditor deletion_{context_};
    ImageRootQueries queries_{context_};
    ImageRootItemEditor items_{context_};
    ImageRootHRPEditor switches_{context_};
    ImageRootGWEditor galleryWrap_{context_};
};

} // namespace qmk::model

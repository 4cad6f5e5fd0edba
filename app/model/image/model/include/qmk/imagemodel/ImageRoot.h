// The model object that owns every image the application holds. The master
// images are all images in the order obtained (from the host at start-up, by
// import, less those deleted); the main images are those the current image
// filter lets through, which the strip, the layout, gallery wrap and printing
// work with. At most 100 images, each with at most 100 items (placements).
// Other models reach it through its six interfaces. Main thread only.
#pragma once

#include "qmk/image/IGWImageRootAccessor.h"
#include "qmk/image/IGWImageRootModifier.h"
#include "qmk/image/IImageCorrectionSettingAccessor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/IImageRootModifier.h"
#include "qmk/imagemodel/IImageRootDelegate.h"
#include "qmk/imagemodel/IImageRootImageManager.h"
#include "qmk/imagemodel/ImageRootBase.h"
#include "qmk/layout/IFavoriteDataSerializable.h"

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
    static constexpr unsigned int kMaxImageCount = 100;
    static constexpr unsigned int kMaxCountPerImage = 100;

    // Use create; public for make_shared.
    ImageRoot() = default;
    ~ImageRoot() override;

    // Empty, without filter, manager, delegate, category accessor or observer.
    static std::shared_ptr<ImageRoot> create();
    static unsigned int getMaxCountPerImage() { return kMaxCountPerImage; }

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
    void setObserver(IImageRootObserver* observer) { observer_ = observer; }
    void setDelegate(IImageRootDelegate* delegate) { delegate_ = delegate; }

    // The start-up images: from the delegate, else from the host. True when
    // the images could be set up; the list is set when its length differs.
    bool setupImages(bool standAlone, bool currentImageOnly);
    // The number of master images.
    unsigned int getImageCount() const;
    // The source type of the launch kind: RAW host 1, Lightroom 2, Photoshop
    // 0, files 3.
    static ImageSourceType imageSourceTypeForAppType();
    // True when count more images stay within 100.
    bool canAddImageFiles(unsigned int count) const;

    // The caches of every master image in that system.
    void clearCacheAll(ImageCacheSystemID cacheSystem);
    void clearPreviewCache(ImageCacheSystemID cacheSystem);

    // Plain members for code that holds the root itself.
    bool hasImage(const ImageID& id) const;
    bool getIsHRPAvailable(const ImageID& id, bool* available) const;
    bool getIsLUMEQAvailable(const ImageID& id, bool* available) const;
    bool hasLUMEQAvailableImage() const;
    // True when the switch changed; false for an unknown id. No notification.
    bool setImageFilterState(const ImageID& id, ImageSettingFilterType type, bool on);

    // IImageCorrectionSettingAccessor
    bool isHRPImage(const ImageID& id) const override;
    bool hasHRPAvailableImage() const override;
    int32_t hrpSettingImageCount() const override;
    int32_t hrpAvailableImageCount() const override;
    std::vector<std::shared_ptr<CorrectionImageData>> getHRPImageSettings() const override;
    SelectionStateID getUseHRPStateID() const override;

    // IImageRootAccessor
    bool imageSize(const ImageID& id, ImageSize* size) const override;
    bool imageName(const ImageID& id, std::string* name) const override;
    ImageID imageID(int index) const override;
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID& id) const override;
    bool imageResolution(const ImageID& id, uint32_t* horizontal,
                         uint32_t* vertical) const override;
    bool imageTrimRect(const ImageID& id, int itemID, Rect* result) const override;
    std::vector<std::shared_ptr<Image>> mainImages() const override;
    bool getImageItemSize(const ImageID& id, int itemID, ImageSize* size) const override;
    std::shared_ptr<Image> getImage(const ImageID& id) const override;
    bool getImageName(const ImageID& id, std::string* name) const override;
    bool imageFilterState(const ImageID& id, ImageSettingFilterType type) const override;
    int getColorSpace(const ImageDataSpec& spec, std::string* name) const override;
    std::vector<ImageID> getImageIDs() const override;
    std::vector<int> getImageItemIDs(const ImageID& id) const override;
    bool removeImageCount(const ImageID& id, int itemID) override;
    bool canCountUpImage(const ImageID& id, unsigned n) const override;
    int getImageCount(const ImageID& id) const override;
    std::vector<std::shared_ptr<Image>> getUnusedImages() const override;
    bool isEqualCurrentImageID(const ImageID& id) const override;

    // IImageRootModifier
    bool isMaxCount(const ImageID& id, bool beyond) const override;
    void clearAllImageCount() override;
    void setInvalidOfImageID(const ImageID& id) override;
    bool isInMainImages(const ImageID& id) const override;
    ImageSize getImageSize(const ImageID& id) const override;
    int countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set) override;
    int importFiles(const ImportFileData& files, unsigned itemsPerImage, std::vector<ImageID>* ids,
                    std::vector<std::shared_ptr<ImageIDSet>>* sets) override;
    void deleteImages(ImageCacheSystemID cacheSystem, const std::vector<int>& ids) override;
    bool updateMainImages() override;
    void updateImageIsHRP(const std::vector<std::shared_ptr<CorrectionImageData>>& rows) override;
    void updateAllImageIsHRP(bool on) override;
    bool setTrimRect(const ImageID& id, int itemID, const Rect& trimRect) override;

    // IFavoriteDataSerializable: the root keeps nothing in a favourite or an
    // undo snapshot; applying one only recomputes the main images.
    int serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const override;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const override;
    void preDeserializeFavorite() override;
    void postDeserializeFavorite() override;
    void deserializeToDefault() override;
    int deserializeFavorite(const favorite::FavoriteInfoData& data,
                            const Memento* memento) override;

    // IGWImageRootAccessor
    ImageRotate gwRotate() const override;

    // IGWImageRootModifier
    void changeGWTarget(const ImageID& id) override;
    std::shared_ptr<Image> currentImage() const override;
    void setPrintTargetToSplitImage(int index, bool on) override;
    void setPrintTargetToAllSplitImages(bool on) override;
    void changeGWImageRotate(RotateOperation operation) override;
    void sortImages(const std::vector<std::shared_ptr<ImageID>>& ids) override;
    void changeFrameSetPosition(double scale, const Point& center_px) override;
    void changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                double trimScaleY) override;
    void changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                double trimScaleY, ImageRotate rotate) override;
    void getFrameSetPosition(double* scale, Point* center_px) const override;
    bool updateImageFilter(std::shared_ptr<IImageFilter> filter) override;
    void changeSplitCount(int count, bool keep) override;
    void releaseGWImageInfoAll() override;
    void releaseGWEffectImageCacheAll(ImageCacheSystemID cacheSystem) override;
    void clearGWTargetAll() override;

    // The rotation after one quarter turn: operation 0 forward, any other
    // back; 4 or more stays as it is.
    static ImageRotate rotateAngle(ImageRotate current, RotateOperation operation);

protected:
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onUnregisterToStatusManager(IModelStatusManager* manager) override;
    void onMasterImagesChanged() override;
    void setForSelfMasterImages(std::vector<std::shared_ptr<Image>> images) override;

private:
    // A new image of the host (empty path) or of a file; null when a file
    // cannot be described. A host image that cannot be described is made
    // invalid.
    std::shared_ptr<Image> createImage(unsigned int sourceIndex, const std::string& name,
                                       const std::string& fullPath);
    // Appends the host's images; false when the host cannot say how many
    // there are or which is current.
    bool setupHostImages(bool currentImageOnly, std::vector<std::shared_ptr<Image>>& images);
    // The master image with that number; null when there is none.
    Image* findImage(const ImageID& id) const;
    // The gallery-wrap target's record; null without target or record.
    GWImageInfo* targetInfo() const;
    bool isGalleryWrap() const;

    std::shared_ptr<IImageFilter> filter_;
    std::shared_ptr<IImageRootImageManager> imageManager_;
    IImageRootDelegate* delegate_ = nullptr;
    const ILayoutCategoryAccessor* categoryAccessor_ = nullptr;
    IImageRootObserver* observer_ = nullptr;
};

} // namespace qmk::model

// The image root: its start-up, the context its editors share, the
// forwarding to them, the favourite records and the hooks of its lists.
#include "qmk/imagemodel/ImageRoot.h"

#include "qmk/image/Image.h"
#include "qmk/image/ImageManager.h"
#include "qmk/vocabulary/MQTResult.h"

#include <utility>

namespace qmk::model {

namespace {

// The root's questions put to the application's image manager.
class ManagerAccess : public IImageRootImageManager {
public:
    // The manager must not be null, because the methods below call it without a test.
    // initializeAtStartup makes this object only for a manager that exists.
    explicit ManagerAccess(std::shared_ptr<ImageManager> manager)
        : manager_(std::move(manager)) {}
    // This and the following methods pass arguments and results through unchanged, so the meaning
    // of a returned bool or code is the manager's own.
    bool getImageCount(unsigned int* count) const override {
        return manager_->getImageCount(count);
    }
    bool getCurrentIndex(unsigned int* index) const override {
        return manager_->getCurrentIndex(index);
    }
    bool createImageName(unsigned int index, std::string* name) override {
        return manager_->createImageName(index, name);
    }
    bool createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                             std::shared_ptr<ExifData>* exif,
                             std::shared_ptr<Resolution>* resolution) override {
        return manager_->createImageDataSpec(index, spec, exif, resolution);
    }
    unsigned int describeImageFile(const std::string& path, std::shared_ptr<ImageDataSpec>* spec,
                                   std::shared_ptr<ExifData>* exif,
                                   std::shared_ptr<Resolution>* resolution) override {
        return manager_->describeImageFile(path, spec, exif, resolution);
    }
    bool getImageProcMode(unsigned int index, unsigned int* mode) const override {
        return manager_->getImageProcMode(index, mode);
    }
    bool clearCache(ImageCacheSystemID system, const ImageID& id) override {
        return manager_->clearCache(system, id);
    }
    bool clearPreviewCache(ImageCacheSystemID system, const ImageID& id) override {
        return manager_->clearPreviewCache(system, id);
    }
    void clearGWEffectCache(ImageCacheSystemID system, const ImageID& id) override {
        manager_->clearGWEffectCache(system, id);
    }

private:
    // Shared ownership: the manager lives at least as long as the context that holds this adapter.
    std::shared_ptr<ImageManager> manager_;
};

} // namespace

// ---- start-up ------------------------------------------------------------------------

ImageRoot::ImageRoot() {
    // The editors read and set the stored lists; setting the master list
    // announces it and runs the hooks below.
    context_.masterImages = [this]() -> const ImageList& { return m_MasterImages; };
    // The explicit return type matters: without it the lambda would return a copy of the list on
    // every call. The reference leads to the live member, so it shows new contents once a list is
    // set. The lambdas hold this, so the context must not be used beyond the root's lifetime.
    context_.mainImages = [this]() -> const ImageList& { return m_MainImages; };
    context_.setMasterImages = [this](ImageList images) { setMasterImages(std::move(images)); };
    // Goes through the property setter, not straight to the member, just like the master list
    // above.
    context_.setMainImages = [this](ImageList images) { setMainImages(std::move(images)); };
}

ImageRoot::~ImageRoot() = default;

std::shared_ptr<ImageRoot> ImageRoot::create() {
    return createInstance<ImageRoot, ImageRootBase>();
}

// The filter goes to the master image editor, the other two into the shared context. The category
// accessor is kept as a plain pointer and must outlive the root.
void ImageRoot::initializeAtStartup(std::shared_ptr<IImageFilter> filter,
                                    std::shared_ptr<IImageRootImageManager> imageManager,
                                    const ILayoutCategoryAccessor* categoryAccessor) {
    masters_.setFilter(std::move(filter));
    context_.imageManager = std::move(imageManager);
    context_.category = categoryAccessor;
}

// Wraps the application's manager in ManagerAccess and calls the overload above; the wrapper is no
// ImageManager, so this cannot call itself. A null manager stays null instead of becoming a
// wrapper that would fail on first use.
void ImageRoot::initializeAtStartup(std::shared_ptr<IImageFilter> filter,
                                    std::shared_ptr<ImageManager> imageManager,
                                    const ILayoutCategoryAccessor* categoryAccessor) {
    initializeAtStartup(std::move(filter),
                        imageManager ? std::make_shared<ManagerAccess>(std::move(imageManager))
                                     : nullptr,
                        categoryAccessor);
}

// Handed to the import editor alone. It is a plain pointer, so the root takes no ownership of the
// observer.
void ImageRoot::setObserver(IImageRootObserver* observer) {
    import_.setObserver(observer);
}

// Handed to the start-up editor alone, so it has to be set before setupImages if the delegate is
// to take part in that. It is not owned either.
void ImageRoot::setDelegate(IImageRootDelegate* delegate) {
    startUp_.setDelegate(delegate);
}

// ---- start-up images ---------------------------------------------------------------------

bool ImageRoot::setupImages(bool standAlone, bool currentImageOnly) {
    return startUp_.setupImages(standAlone, currentImageOnly);
}

// ---- import ----------------------------------------------------------------------------------

MQTResult ImageRoot::importFiles(const ImportFileData& files, unsigned itemsPerImage,
                                 std::vector<ImageID>* ids,
                                 std::vector<std::shared_ptr<ImageIDSet>>* sets) {
    return import_.importFiles(files, itemsPerImage, ids, sets);
}

// Asks about a given number of files, while the CanAddImageFile property set in
// onMasterImagesChanged answers only for one more.
bool ImageRoot::canAddImageFiles(unsigned int count) const {
    return import_.canAddImageFiles(count);
}

// Answered by a static function of the import editor, so neither the image lists nor the start-up
// calls matter.
ImageSourceType ImageRoot::imageSourceTypeForAppType() {
    return ImageRootImportEditor::imageSourceTypeForAppType();
}

// Static as well: the answer is drawn from the given spec and not from an image held by the root.
int ImageRoot::getColorSpace(const ImageDataSpec& spec, std::string* name) const {
    return ImageRootImportEditor::getColorSpace(spec, name);
}

// ---- deletion and caches ---------------------------------------------------------------------

void ImageRoot::deleteImages(ImageCacheSystemID cacheSystem, const std::vector<int>& ids) {
    // These identifiers are plain integers, where the other methods of the root that name an image
    // take an ImageID.
    deletion_.deleteImages(cacheSystem, ids);
}

void ImageRoot::clearCacheAll(ImageCacheSystemID cacheSystem) {
    deletion_.clearCacheAll(cacheSystem);
}

void ImageRoot::clearPreviewCache(ImageCacheSystemID cacheSystem) {
    deletion_.clearPreviewCache(cacheSystem);
}

void ImageRoot::releaseGWEffectImageCacheAll(ImageCacheSystemID cacheSystem) {
    deletion_.releaseGWEffectImageCacheAll(cacheSystem);
}

// ---- master and main images ------------------------------------------------------------------

unsigned int ImageRoot::getImageCount() const {
    // Concerns the master images as a whole. The overload that takes an identifier asks the item
    // editor about a single image instead.
    return masters_.getImageCount();
}

// ImageDataCreator asks this before it releases a handle, since its items may outlast the image
// here.
bool ImageRoot::hasImage(const ImageID& id) const {
    return masters_.hasImage(id);
}

// Callers must be ready for null: ImageDataCreator tests the result each time before using the
// image.
std::shared_ptr<Image> ImageRoot::getImage(const ImageID& id) const {
    return masters_.getImage(id);
}

// Returned by value, so the caller's list does not follow later changes to the root.
std::vector<ImageID> ImageRoot::getImageIDs() const {
    return masters_.getImageIDs();
}

ImageID ImageRoot::imageID(int index) const {
    return masters_.imageID(index);
}

// Failures reported to ImageErrorHandler reach an image root through a method of this name, called
// on the main thread and waited for, so it should stay quick and must not wait for the reporting
// thread.
void ImageRoot::setInvalidOfImageID(const ImageID& id) {
    masters_.setInvalidOfImageID(id);
}

// The vector is the caller's own, but the images in it are shared with the root; a change made to
// one of them is seen by everyone.
std::vector<std::shared_ptr<Image>> ImageRoot::mainImages() const {
    return masters_.mainImages();
}

std::vector<std::shared_ptr<Image>> ImageRoot::getUnusedImages() const {
    return masters_.getUnusedImages();
}

bool ImageRoot::isInMainImages(const ImageID& id) const {
    return masters_.isInMainImages(id);
}

// Also run by onMasterImagesChanged and by both favourite loading methods, so callers need it only
// when something other than the master list has changed.
bool ImageRoot::updateMainImages() {
    return masters_.updateMainImages();
}

// Goes to the same editor that received the first filter at start-up. Use this one later on, since
// it also says by its result how the change went.
bool ImageRoot::updateImageFilter(std::shared_ptr<IImageFilter> filter) {
    return masters_.updateImageFilter(std::move(filter));
}

// ---- one image -------------------------------------------------------------------------------

bool ImageRoot::imageName(const ImageID& id, std::string* name) const {
    return queries_.imageName(id, name);
}

// The same query as imageName under a second name; keep the two alike.
bool ImageRoot::getImageName(const ImageID& id, std::string* name) const {
    return queries_.imageName(id, name);
}

bool ImageRoot::imageSize(const ImageID& id, ImageSize* size) const {
    return queries_.imageSize(id, size);
}

// Returns the size itself, so unlike imageSize it has no separate way to tell the caller that the
// query failed.
ImageSize ImageRoot::getImageSize(const ImageID& id) const {
    return queries_.getImageSize(id);
}

bool ImageRoot::getImageItemSize(const ImageID& id, int, ImageSize* size) const {
    // Every item shows the whole image.
    return queries_.imageSize(id, size);
}

// The result is a pointer and may carry no size, so test it before use.
std::shared_ptr<Size100mm> ImageRoot::originalImageSize_100mm(const ImageID& id) const {
    return queries_.originalImageSize_100mm(id);
}

bool ImageRoot::imageResolution(const ImageID& id, uint32_t* horizontal, uint32_t* vertical) const {
    return queries_.imageResolution(id, horizontal, vertical);
}

// ---- items and trims -------------------------------------------------------------------------

bool ImageRoot::canCountUpImage(const ImageID& id, unsigned n) const {
    // This group goes to the item editor, which deals with the items of an image: one image can
    // have several, each addressed by the image's identifier together with an item identifier.
    return items_.canCountUpImage(id, n);
}

bool ImageRoot::isMaxCount(const ImageID& id, bool beyond) const {
    return items_.isMaxCount(id, beyond);
}

// The set is an output next to the result code; read it only after checking the result.
MQTResult ImageRoot::countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set) {
    return items_.countUpImage(id, set);
}

bool ImageRoot::removeImageCount(const ImageID& id, int itemID) {
    return items_.removeImageCount(id, itemID);
}

void ImageRoot::clearAllImageCount() {
    items_.clearAllImageCount();
}

// Counts for one image, in contrast to the overload without arguments, which is answered by the
// master image editor.
int ImageRoot::getImageCount(const ImageID& id) const {
    return items_.getImageCount(id);
}

std::vector<int> ImageRoot::getImageItemIDs(const ImageID& id) const {
    return items_.getImageItemIDs(id);
}

// Trims are kept per item, so two items of the same image can be cut differently.
bool ImageRoot::setTrimRect(const ImageID& id, int itemID, const Rect& trimRect) {
    return items_.setTrimRect(id, itemID, trimRect);
}

bool ImageRoot::imageTrimRect(const ImageID& id, int itemID, Rect* result) const {
    return items_.imageTrimRect(id, itemID, result);
}

// ---- processing switches ---------------------------------------------------------------------

bool ImageRoot::imageFilterState(const ImageID& id, ImageSettingFilterType type) const {
    // The general form for any filter type. The HRP and LUMEQ methods below are separate entries
    // into the same editor.
    return switches_.imageFilterState(id, type);
}

bool ImageRoot::setImageFilterState(const ImageID& id, ImageSettingFilterType type, bool on) {
    return switches_.setImageFilterState(id, type, on);
}

bool ImageRoot::isHRPImage(const ImageID& id) const {
    return switches_.isHRPImage(id);
}

// The availability comes through the pointer, while the returned bool is the editor's answer about
// the query itself; do not mistake one for the other.
bool ImageRoot::getIsHRPAvailable(const ImageID& id, bool* available) const {
    return switches_.getIsHRPAvailable(id, available);
}

bool ImageRoot::getIsLUMEQAvailable(const ImageID& id, bool* available) const {
    return switches_.getIsLUMEQAvailable(id, available);
}

bool ImageRoot::hasHRPAvailableImage() const {
    return switches_.hasHRPAvailableImage();
}

bool ImageRoot::hasLUMEQAvailableImage() const {
    return switches_.hasLUMEQAvailableImage();
}

int32_t ImageRoot::hrpSettingImageCount() const {
    return switches_.hrpSettingImageCount();
}

int32_t ImageRoot::hrpAvailableImageCount() const {
    return switches_.hrpAvailableImageCount();
}

SelectionStateID ImageRoot::getUseHRPStateID() const {
    return switches_.getUseHRPStateID();
}

std::vector<std::shared_ptr<CorrectionImageData>> ImageRoot::getHRPImageSettings() const {
    return switches_.getHRPImageSettings();
}

// Takes rows of the same type that getHRPImageSettings returns, so a caller can fetch them, change
// them and hand them back.
void ImageRoot::updateImageIsHRP(const std::vector<std::shared_ptr<CorrectionImageData>>& rows) {
    switches_.updateImageIsHRP(rows);
}

// Needs no rows: the one value is meant for all images.
void ImageRoot::updateAllImageIsHRP(bool on) {
    switches_.updateAllImageIsHRP(on);
}

// ---- gallery wrap ----------------------------------------------------------------------------

void ImageRoot::changeGWTarget(const ImageID& id) {
    // This group goes to the gallery-wrap editor, which works on a current image; changeGWTarget
    // names it and clearGWTargetAll gives it up.
    galleryWrap_.changeGWTarget(id);
}

void ImageRoot::clearGWTargetAll() {
    galleryWrap_.clearGWTargetAll();
}

// Test for null, as there may be no target image.
std::shared_ptr<Image> ImageRoot::currentImage() const {
    return galleryWrap_.currentImage();
}

bool ImageRoot::isEqualCurrentImageID(const ImageID& id) const {
    return galleryWrap_.isEqualCurrentImageID(id);
}

ImageRotate ImageRoot::gwRotate() const {
    return galleryWrap_.gwRotate();
}

void ImageRoot::changeGWImageRotate(RotateOperation operation) {
    galleryWrap_.changeGWImageRotate(operation);
}

void ImageRoot::setPrintTargetToSplitImage(int index, bool on) {
    galleryWrap_.setPrintTargetToSplitImage(index, on);
}

void ImageRoot::setPrintTargetToAllSplitImages(bool on) {
    galleryWrap_.setPrintTargetToAllSplitImages(on);
}

void ImageRoot::changeSplitCount(int count, bool keep) {
    galleryWrap_.changeSplitCount(count, keep);
}

// The three forms differ only in how much they state. Nothing is filled in here; trim scales or a
// rotation that the caller leaves out are up to the editor.
void ImageRoot::changeFrameSetPosition(double scale, const Point& center_px) {
    galleryWrap_.changeFrameSetPosition(scale, center_px);
}

void ImageRoot::changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                       double trimScaleY) {
    galleryWrap_.changeFrameSetPosition(scale, center_px, trimScaleX, trimScaleY);
}

void ImageRoot::changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                       double trimScaleY, ImageRotate rotate) {
    galleryWrap_.changeFrameSetPosition(scale, center_px, trimScaleX, trimScaleY, rotate);
}

// Scale and centre are both outputs, the counterparts of the first two arguments of
// changeFrameSetPosition.
void ImageRoot::getFrameSetPosition(double* scale, Point* center_px) const {
    galleryWrap_.getFrameSetPosition(scale, center_px);
}

// Ordering is handled by the gallery-wrap editor and not by the one for master images.
void ImageRoot::sortImages(const std::vector<std::shared_ptr<ImageID>>& ids) {
    galleryWrap_.sortImages(ids);
}

void ImageRoot::releaseGWImageInfoAll() {
    galleryWrap_.releaseGWImageInfoAll();
}

// Worked out from the two arguments by a static function. The rotation held by galleryWrap_ is
// neither read nor changed; changeGWImageRotate is the one that does that.
ImageRotate ImageRoot::rotateAngle(ImageRotate current, RotateOperation operation) {
    return ImageRootGWEditor::rotateAngle(current, operation);
}

// ---- favourites ------------------------------------------------------------------------------

MQTResult ImageRoot::serializeFavorite(favorite::FavoriteInfoData&, Memento*) const {
    // The root writes nothing into a favourite and reports success, so images are not part of the
    // stored record.
    return MQTResult::Success;
}

// With nothing of its own in the record, the root has no ground to refuse one.
bool ImageRoot::canDeserializeFavorite(const favorite::FavoriteInfoData&) const {
    return true;
}

// Loading a favourite does not call for images to be fetched on the root's account, whatever the
// record holds.
bool ImageRoot::isNecessaryToAcquireImages(const favorite::FavoriteInfoData*) const {
    return false;
}

void ImageRoot::preDeserializeFavorite() {}

void ImageRoot::postDeserializeFavorite() {}

// The master images stay as they are; only the main images are worked out again.
void ImageRoot::deserializeToDefault() {
    masters_.updateMainImages();
}

// Reads neither the record nor the memento, matching serializeFavorite, which writes nothing. It
// does the same work as deserializeToDefault and always succeeds.
MQTResult ImageRoot::deserializeFavorite(const favorite::FavoriteInfoData&, const Memento*) {
    masters_.updateMainImages();
    return MQTResult::Success;
}

// ---- hooks of the lists ----------------------------------------------------------------------

void ImageRoot::onMasterImagesChanged() {
    // The main images follow from the master images, so they are brought up to date as soon as the
    // master list has changed.
    masters_.updateMainImages();
    // True while one more image still fits. With one image fewer than kMaxImageCount the sum
    // equals the limit and the answer is true; with the list full it is false.
    setCanAddImageFile(m_MasterImages.size() + 1 <= kMaxImageCount);
}

// Replaces the list and moves the status manager registrations along with it. It announces nothing
// itself. The old images are unregistered first: if images 1 and 2 give way to 2 and 3, image 2 is
// taken out and put back. In the reverse order it would end up unregistered.
void ImageRoot::setForSelfMasterImages(std::vector<std::shared_ptr<Image>> images) {
    for (const auto& image : m_MasterImages) {
        unregisterObservableFromStatusManagers(image.get());
    }
    for (const auto& image : images) {
        registerObservableToStatusManagers(image.get(), ModelTypeId::MasterImage);
    }
    // Comes last, because the first loop needs the old list and the second the new one before it
    // is moved away. The assignment may also destroy old images that nobody else holds, and they
    // must be unregistered by then.
    m_MasterImages = std::move(images);
}

// Brings a newly added manager up to date with the images already in the list; images that arrive
// later are registered by setForSelfMasterImages. Empty entries are skipped.
void ImageRoot::onRegisterToStatusManager(IModelStatusManager* manager) {
    for (const auto& image : m_MasterImages) {
        if (image) {
            image->registerToStatusManager(ModelTypeId::MasterImage, manager);
        }
    }
}

// Undoes the registration for this one manager only, so others keep watching the images.
void ImageRoot::onUnregisterToStatusManager(IModelStatusManager* manager) {
    for (const auto& image : m_MasterImages) {
        if (image) {
            image->unregisterFromStatusManager(manager);
        }
    }
}

} // namespace qmk::model

// The image root: the master and main image lists, start-up images, import,
// deletion and cache clearing.
#include "qmk/imagemodel/ImageRoot.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Environment.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/IImageFilter.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/LayoutDefinitions.h"
#include "qmk/layout/MQTResult.h"

#include <algorithm>
#include <limits>

namespace qmk::model {

namespace {

// Processing-mode bits of a host image.
constexpr unsigned int kProcModeHRPAvailable = 0x1;
constexpr unsigned int kProcModeLUMEQAvailable = 0x2;
// Any of these switches HDR print on from the start.
constexpr unsigned int kProcModeHRPOnMask = 0x3E8;

// The root's questions put to the application's image manager.
class ManagerAccess : public IImageRootImageManager {
public:
    explicit ManagerAccess(std::shared_ptr<ImageManager> manager)
        : manager_(std::move(manager)) {}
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
    bool createImageDataSpec(const std::string& path, std::shared_ptr<ImageDataSpec>* spec,
                             std::shared_ptr<ExifData>* exif,
                             std::shared_ptr<Resolution>* resolution) override {
        return manager_->createImageDataSpec(path, spec, exif, resolution);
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
    std::shared_ptr<ImageManager> manager_;
};

// The characters after the last "." of the name; empty without one.
std::string formatOfName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

} // namespace

ImageRoot::~ImageRoot() = default;

std::shared_ptr<ImageRoot> ImageRoot::create() {
    return createInstance<ImageRoot, ImageRootBase>();
}

void ImageRoot::initializeAtStartup(std::shared_ptr<IImageFilter> filter,
                                    std::shared_ptr<IImageRootImageManager> imageManager,
                                    const ILayoutCategoryAccessor* categoryAccessor) {
    filter_ = std::move(filter);
    imageManager_ = std::move(imageManager);
    categoryAccessor_ = categoryAccessor;
}

void ImageRoot::initializeAtStartup(std::shared_ptr<IImageFilter> filter,
                                    std::shared_ptr<ImageManager> imageManager,
                                    const ILayoutCategoryAccessor* categoryAccessor) {
    initializeAtStartup(std::move(filter),
                        imageManager ? std::make_shared<ManagerAccess>(std::move(imageManager))
                                     : nullptr,
                        categoryAccessor);
}

unsigned int ImageRoot::getImageCount() const {
    return static_cast<unsigned int>(m_MasterImages.size());
}

ImageSourceType ImageRoot::imageSourceTypeForAppType() {
    switch (Environment::launchAppType()) {
    case LaunchAppType::RawDevelopmentHost:
        return ImageSourceType::RawDevelopmentHost;
    case LaunchAppType::LightroomFolder:
        return ImageSourceType::LightroomFolder;
    case LaunchAppType::Photoshop:
        return ImageSourceType::Photoshop;
    case LaunchAppType::Files:
        break;
    }
    return ImageSourceType::File;
}

bool ImageRoot::canAddImageFiles(unsigned int count) const {
    return static_cast<uint64_t>(m_MasterImages.size()) + count <= kMaxImageCount;
}

// ---- creating images ---------------------------------------------------------------

std::shared_ptr<Image> ImageRoot::createImage(unsigned int sourceIndex, const std::string& name,
                                              const std::string& fullPath) {
    std::shared_ptr<ImageDataSpec> dataSpec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    unsigned int procMode = 0;
    bool valid = false;
    if (!fullPath.empty()) {
        if (common::FileSystemUtils::isDirectoryPath(fullPath) || !imageManager_ ||
            !imageManager_->createImageDataSpec(fullPath, &dataSpec, &exif, &resolution)) {
            return nullptr;
        }
        valid = true;
    } else if (imageManager_) {
        valid = imageManager_->createImageDataSpec(sourceIndex, &dataSpec, &exif, &resolution);
        if (Environment::launchAppType() == LaunchAppType::RawDevelopmentHost) {
            if (!imageManager_->getImageProcMode(sourceIndex, &procMode)) {
                procMode = 0;
                valid = false;
            }
        }
    }

    auto& ga = common::GAManager::instance();
    if (valid) {
        const uint32_t width = dataSpec ? dataSpec->width : 0;
        const uint32_t height = dataSpec ? dataSpec->height : 0;
        ga.setParamString(common::PARAMETER_EVENT_NAME_FILELOAD, common::PARAMETER_KEY_FORMAT,
                          formatOfName(name));
        ga.setParamString(common::PARAMETER_EVENT_NAME_FILELOAD, common::PARAMETER_KEY_PIXSIZE,
                          std::to_string(height) + "x" + std::to_string(width));
        ga.setParamString(common::PARAMETER_EVENT_NAME_FILELOAD, common::PARAMETER_KEY_DPI,
                          std::to_string((resolution ? resolution->horizontal : 0) / 1000));
        std::string colorSpace;
        if (dataSpec && getColorSpace(*dataSpec, &colorSpace) == 0) {
            ga.setParamString(common::PARAMETER_EVENT_NAME_FILELOAD,
                              common::PARAMETER_KEY_COLORSPACE, colorSpace);
        }
    }

    const auto id = ImageID::create(sourceIndex);
    ImageSpec spec;
    spec.name = name;
    if (Environment::launchAppType() >= LaunchAppType::Files) {
        spec.source = ImageSourceInfo(ImageSourceType::File, fullPath);
    } else {
        spec.source = ImageSourceInfo(imageSourceTypeForAppType(), std::string());
    }
    if (exif) {
        spec.exifInfo = exif->createExifInfo();
    }
    if (resolution) {
        spec.resolution = *resolution;
    }
    if (dataSpec) {
        spec.dataSpec = *dataSpec;
    } else {
        spec.dataSpec.colorFormat = ColorFormat::RGB;
        spec.dataSpec.bitDepth = BitDepth::None;
    }
    spec.hrpAvailable = (procMode & kProcModeHRPAvailable) != 0;
    spec.lumeqAvailable = (procMode & kProcModeLUMEQAvailable) != 0;
    auto image = Image::create(*id, spec, (procMode & kProcModeHRPOnMask) != 0);
    image->setIsInvalid(!valid);
    ga.recordParameterInfo(common::PARAMETER_EVENT_NAME_FILELOAD);
    return image;
}

int ImageRoot::getColorSpace(const ImageDataSpec& spec, std::string* name) const {
    std::string found;
    if (name == nullptr || !ColorProfileUtils::getColorSpaceName(spec.colorProfile, &found)) {
        return 3;
    }
    *name = found;
    return 0;
}

// ---- start-up, import and deletion ------------------------------------------------

bool ImageRoot::setupImages(bool standAlone, bool currentImageOnly) {
    std::vector<std::shared_ptr<Image>> images;
    bool result = false;
    if (delegate_ != nullptr) {
        result = delegate_->imageRootSetUpImages(*this, images);
        if (!result && !standAlone) {
            images.clear();
            result = setupHostImages(currentImageOnly, images);
        }
    } else if (!standAlone) {
        result = setupHostImages(currentImageOnly, images);
    }
    if (result && images.size() != m_MasterImages.size()) {
        setMasterImages(std::move(images));
    }
    return result;
}

bool ImageRoot::setupHostImages(bool currentImageOnly,
                                std::vector<std::shared_ptr<Image>>& images) {
    if (!imageManager_) {
        return false;
    }
    unsigned int count = 0;
    if (!imageManager_->getImageCount(&count)) {
        return false;
    }
    unsigned int current = 0;
    if (currentImageOnly && !imageManager_->getCurrentIndex(&current)) {
        return false;
    }
    for (unsigned int index = 0; index < count; ++index) {
        std::string name;
        if (!imageManager_->createImageName(index, &name)) {
            continue;
        }
        auto image = createImage(index, name, std::string());
        if (!image) {
            continue;
        }
        if (!image->getIsInvalid() && (!currentImageOnly || index == current)) {
            image->addImageItem();
        }
        images.push_back(std::move(image));
    }
    return true;
}

int ImageRoot::importFiles(const ImportFileData& files, unsigned itemsPerImage,
                           std::vector<ImageID>* ids,
                           std::vector<std::shared_ptr<ImageIDSet>>* sets) {
    const auto list = files.getFiles();
    if (list.empty()) {
        return MQTResultInvalidParameter;
    }
    if (!canAddImageFiles(static_cast<unsigned int>(
            std::min<size_t>(list.size(), std::numeric_limits<unsigned int>::max())))) {
        return MQTResultTooManyImages;
    }
    if (itemsPerImage > kMaxCountPerImage) {
        return MQTResultInvalidParameter;
    }
    auto images = m_MasterImages;
    for (size_t index = 0; index < list.size(); ++index) {
        auto image = createImage(static_cast<unsigned int>(index), list[index].fileName,
                                 list[index].fullPath);
        if (!image) {
            continue;
        }
        const auto id = image->getId();
        if (ids != nullptr) {
            ids->push_back(*id);
        }
        for (unsigned int n = 0; n < itemsPerImage; ++n) {
            const auto item = image->addImageItem();
            if (sets != nullptr) {
                sets->push_back(std::make_shared<ImageIDSet>(*id, item->getImageItemID()));
            }
        }
        images.push_back(std::move(image));
    }
    if (images.size() > m_MasterImages.size()) {
        setMasterImages(std::move(images));
        if (observer_ != nullptr) {
            observer_->onImageImportedIntoImageRoot();
        }
    }
    return MQTResultSuccess;
}

void ImageRoot::deleteImages(ImageCacheSystemID cacheSystem, const std::vector<int>& numbers) {
    const auto ids = getImageIDs();
    for (int number : numbers) {
        const auto found = std::find_if(
            ids.begin(), ids.end(), [number](const ImageID& id) { return id.getId() == number; });
        if (found == ids.end() || !found->isValid() || !hasImage(*found)) {
            continue;
        }
        if (imageManager_) {
            imageManager_->clearCache(cacheSystem, *found);
        }
        auto images = m_MasterImages;
        std::erase_if(images, [&](const std::shared_ptr<Image>& image) {
            return image && image->hasImageID(*found);
        });
        if (images.size() < m_MasterImages.size()) {
            setMasterImages(std::move(images));
        }
    }
}

// ---- main images ---------------------------------------------------------------------

bool ImageRoot::isGalleryWrap() const {
    return categoryAccessor_ != nullptr &&
           categoryAccessor_->getCurrentLayoutCategoryTypeID() == kCategoryGalleryWrap;
}

bool ImageRoot::updateMainImages() {
    // Without a filter every image is a main image.
    auto filtered = filter_ ? filter_->filterImages(m_MasterImages, this) : m_MasterImages;
    if (isGalleryWrap()) {
        for (const auto& image : filtered) {
            if (image) {
                image->makeGWImage();
            }
        }
        setMainImages(std::move(filtered));
        return true;
    }
    if (filtered == m_MainImages) {
        return false;
    }
    setMainImages(std::move(filtered));
    return true;
}

bool ImageRoot::updateImageFilter(std::shared_ptr<IImageFilter> filter) {
    filter_ = std::move(filter);
    return updateMainImages();
}

void ImageRoot::onMasterImagesChanged() {
    updateMainImages();
    setCanAddImageFile(m_MasterImages.size() + 1 <= kMaxImageCount);
}

void ImageRoot::setForSelfMasterImages(std::vector<std::shared_ptr<Image>> images) {
    for (const auto& image : m_MasterImages) {
        unregisterObservableFromStatusManagers(image.get());
    }
    for (const auto& image : images) {
        registerObservableToStatusManagers(image.get(), ModelTypeId::MasterImage);
    }
    m_MasterImages = std::move(images);
}

void ImageRoot::onRegisterToStatusManager(IModelStatusManager* manager) {
    for (const auto& image : m_MasterImages) {
        if (image) {
            image->registerToStatusManager(ModelTypeId::MasterImage, manager);
        }
    }
}

void ImageRoot::onUnregisterToStatusManager(IModelStatusManager* manager) {
    for (const auto& image : m_MasterImages) {
        if (image) {
            image->unregisterFromStatusManager(manager);
        }
    }
}

// ---- caches ----------------------------------------------------------------------------

void ImageRoot::clearCacheAll(ImageCacheSystemID cacheSystem) {
    if (!imageManager_) {
        return;
    }
    for (const auto& id : getImageIDs()) {
        imageManager_->clearCache(cacheSystem, id);
    }
}

void ImageRoot::clearPreviewCache(ImageCacheSystemID cacheSystem) {
    if (!imageManager_) {
        return;
    }
    for (const auto& id : getImageIDs()) {
        imageManager_->clearPreviewCache(cacheSystem, id);
    }
}

void ImageRoot::releaseGWEffectImageCacheAll(ImageCacheSystemID cacheSystem) {
    if (!imageManager_) {
        return;
    }
    for (const auto& id : getImageIDs()) {
        imageManager_->clearGWEffectCache(cacheSystem, id);
    }
}

// ---- favourites ------------------------------------------------------------------------

int ImageRoot::serializeFavorite(favorite::FavoriteInfoData&, Memento*) const {
    return MQTResultSuccess;
}

bool ImageRoot::canDeserializeFavorite(const favorite::FavoriteInfoData&) const {
    return true;
}

bool ImageRoot::isNecessaryToAcquireImages(const favorite::FavoriteInfoData*) const {
    return false;
}

void ImageRoot::preDeserializeFavorite() {}

void ImageRoot::postDeserializeFavorite() {}

void ImageRoot::deserializeToDefault() {
    updateMainImages();
}

int ImageRoot::deserializeFavorite(const favorite::FavoriteInfoData&, const Memento*) {
    updateMainImages();
    return MQTResultSuccess;
}

} // namespace qmk::model

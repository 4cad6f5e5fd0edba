// The image root's import: new images described by the image manager, the
// usage report of each, and files appended within the limits.
#include "qmk/imagemodel/ImageRootImportEditor.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Environment.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/IImageRootDelegate.h"
#include "qmk/imagemodel/IImageRootImageManager.h"
#include "qmk/vocabulary/MQTResult.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qmk::model {

namespace {

// Processing-mode bits of a host image.
constexpr unsigned int kProcModeHRPAvailable = 0x1;
constexpr unsigned int kProcModeLUMEQAvailable = 0x2;
// Any of these switches HDR print on from the start.
constexpr unsigned int kProcModeHRPOnMask = 0x3E8;

// The characters after the last "." of the name; empty without one.
std::string formatOfName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

} // namespace

bool ImageRootImportEditor::canAddImageFiles(unsigned int count) const {
    return static_cast<uint64_t>(context_.master().size()) + count <=
           ImageRootContext::kMaxImageCount;
}

ImageSourceType ImageRootImportEditor::imageSourceTypeForAppType() {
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

int ImageRootImportEditor::getColorSpace(const ImageDataSpec& spec, std::string* name) {
    std::string found;
    if (name == nullptr || !ColorProfileUtils::getColorSpaceName(spec.colorProfile, &found)) {
        return 3;
    }
    *name = found;
    return 0;
}

std::shared_ptr<Image> ImageRootImportEditor::createImage(unsigned int sourceIndex,
                                                          const std::string& name,
                                                          const std::string& fullPath) const {
    const auto& imageManager = context_.imageManager;
    std::shared_ptr<ImageDataSpec> dataSpec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    unsigned int procMode = 0;
    bool valid = false;
    if (!fullPath.empty()) {
        if (common::FileSystemUtils::isDirectoryPath(fullPath) || !imageManager ||
            !imageManager->createImageDataSpec(fullPath, &dataSpec, &exif, &resolution)) {
            return nullptr;
        }
        valid = true;
    } else if (imageManager) {
        valid = imageManager->createImageDataSpec(sourceIndex, &dataSpec, &exif, &resolution);
        if (Environment::launchAppType() == LaunchAppType::RawDevelopmentHost) {
            if (!imageManager->getImageProcMode(sourceIndex, &procMode)) {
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

int ImageRootImportEditor::importFiles(const ImportFileData& files, unsigned itemsPerImage,
                                       std::vector<ImageID>* ids,
                                       std::vector<std::shared_ptr<ImageIDSet>>* sets) const {
    const auto list = files.getFiles();
    if (list.empty()) {
        return MQTResultInvalidParameter;
    }
    if (!canAddImageFiles(static_cast<unsigned int>(
            std::min<size_t>(list.size(), std::numeric_limits<unsigned int>::max())))) {
        return MQTResultTooManyImages;
    }
    if (itemsPerImage > ImageRootContext::kMaxCountPerImage) {
        return MQTResultInvalidParameter;
    }
    auto images = context_.master();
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
    if (images.size() > context_.master().size()) {
        context_.setMasterImages(std::move(images));
        if (observer_ != nullptr) {
            observer_->onImageImportedIntoImageRoot();
        }
    }
    return MQTResultSuccess;
}

} // namespace qmk::model

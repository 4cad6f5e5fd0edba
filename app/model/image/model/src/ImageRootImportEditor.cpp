// The image root's import: new images described by the image manager, the
// usage report of each, and files appended within the limits.
#include "qmk/imagemodel/ImageRootImportEditor.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Environment.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageLoaderTypes.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/IImageRootDelegate.h"
#include "qmk/imagemodel/IImageRootImageManager.h"
#include "qmk/vocabulary/MQTResult.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ios>
#include <limits>
#include <string>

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

// True for a JPEG file that ends inside a segment or between segments before
// its end-of-image marker: its header reads, but its image cannot be
// decoded to the end. Walks the segments by their lengths and the
// entropy-coded data of each scan to the next marker; false for a whole
// JPEG, for a file that is no JPEG and for one that ends in a scan's data,
// whole or cut, which only the decoder tells apart (the file source
// describes a file that lacks no more than its end marker and refuses one
// whose scan is cut).
bool jpegCutShort(const std::string& fullPath) {
    std::ifstream file(fullPath, std::ios::binary);
    std::streambuf* in = file.rdbuf();
    constexpr auto kEnd = std::char_traits<char>::eof();
    if (!file || in->sbumpc() != 0xFF || in->sbumpc() != 0xD8) {
        return false;
    }
    int marker = kEnd;
    auto nextMarker = [&] {
        int c = in->sbumpc();
        if (c != 0xFF) {
            return false;
        }
        while (c == 0xFF) {
            c = in->sbumpc();
        }
        marker = c;
        return c != kEnd;
    };
    if (!nextMarker()) {
        return false;
    }
    for (;;) {
        if (marker == 0xD9) {
            return false;
        }
        if (marker != 0x01 && (marker < 0xD0 || marker > 0xD7)) {
            const int high = in->sbumpc();
            const int low = in->sbumpc();
            if (high == kEnd || low == kEnd) {
                return true;
            }
            const std::streamoff length = (high << 8 | low) - 2;
            const std::streamoff here = in->pubseekoff(0, std::ios::cur, std::ios::in);
            const std::streamoff end = in->pubseekoff(0, std::ios::end, std::ios::in);
            if (length < 0 || here < 0 || end - here < length) {
                return true;
            }
            in->pubseekoff(here + length, std::ios::beg, std::ios::in);
            if (marker != 0xDA) {
                if (!nextMarker()) {
                    return true;
                }
                continue;
            }
        }
        // Entropy-coded data up to the next marker that is not a stuffed byte
        // or a restart.
        int c = in->sbumpc();
        for (;;) {
            if (c == kEnd) {
                return false;
            }
            if (c != 0xFF) {
                c = in->sbumpc();
                continue;
            }
            while (c == 0xFF) {
                c = in->sbumpc();
            }
            if (c == kEnd) {
                return false;
            }
            if (c == 0x00 || (c >= 0xD0 && c <= 0xD7)) {
                c = in->sbumpc();
                continue;
            }
            marker = c;
            break;
        }
    }
}

// Why a file that yields no image was left out: the loader's refusal of a
// file beyond its size limits, else its first bytes tell a file of another
// kind from a JPEG or TIFF file that cannot be decoded.
ImportFileData::LeftOutReason leftOutReason(const std::string& fullPath, unsigned int refusal) {
    using Reason = ImportFileData::LeftOutReason;
    if (refusal == ILResult::TooLarge) {
        return Reason::TooLarge;
    }
    if (common::FileSystemUtils::isDirectoryPath(fullPath)) {
        return Reason::CannotBeRead;
    }
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) {
        return Reason::CannotBeRead;
    }
    unsigned char magic[4] = {};
    file.read(reinterpret_cast<char*>(magic), sizeof magic);
    const auto got = file.gcount();
    const bool jpeg = got >= 2 && magic[0] == 0xFF && magic[1] == 0xD8;
    const bool tiff =
        got >= 2 && ((magic[0] == 'I' && magic[1] == 'I') || (magic[0] == 'M' && magic[1] == 'M'));
    if (got == 0 || jpeg || tiff) {
        return Reason::CannotBeRead;
    }
    return Reason::NotJpegOrTiff;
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
                                                          const std::string& fullPath,
                                                          unsigned int* refusal) const {
    const auto& imageManager = context_.imageManager;
    std::shared_ptr<ImageDataSpec> dataSpec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    unsigned int procMode = 0;
    bool valid = false;
    if (!fullPath.empty()) {
        unsigned int result = ILResult::ReadFailed;
        if (!common::FileSystemUtils::isDirectoryPath(fullPath) && imageManager) {
            result = imageManager->describeImageFile(fullPath, &dataSpec, &exif, &resolution);
            if (result == ILResult::Success && jpegCutShort(fullPath)) {
                result = ILResult::ReadFailed;
            }
        }
        if (result != ILResult::Success) {
            if (refusal != nullptr) {
                *refusal = result;
            }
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

MQTResult ImageRootImportEditor::importFiles(const ImportFileData& files, unsigned itemsPerImage,
                                             std::vector<ImageID>* ids,
                                             std::vector<std::shared_ptr<ImageIDSet>>* sets) const {
    const auto list = files.getFiles();
    if (list.empty()) {
        return MQTResult::InvalidParameter;
    }
    if (!canAddImageFiles(static_cast<unsigned int>(
            std::min<size_t>(list.size(), std::numeric_limits<unsigned int>::max())))) {
        return MQTResult::TooManyImages;
    }
    if (itemsPerImage > ImageRootContext::kMaxCountPerImage) {
        return MQTResult::InvalidParameter;
    }
    auto images = context_.master();
    for (size_t index = 0; index < list.size(); ++index) {
        unsigned int refusal = ILResult::ReadFailed;
        auto image = createImage(static_cast<unsigned int>(index), list[index].fileName,
                                 list[index].fullPath, &refusal);
        if (!image) {
            files.noteLeftOut(list[index].fileName, leftOutReason(list[index].fullPath, refusal));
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
    return MQTResult::Success;
}

} // namespace qmk::model

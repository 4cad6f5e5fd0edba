// The image root's processing switches and HDR-print abilities.
#include "qmk/imagemodel/ImageRootHRPEditor.h"

#include "qmk/color/CorrectionImageData.h"
#include "qmk/image/Image.h"

#include <algorithm>
#include <utility>

namespace qmk::model {

// Reads and sets the processing filters of single images and sums up the HDR-print state of the
// master list. Ability and switch are separate: the ability comes from the image, the switch is a
// filter state in its settings. Calls for one image look it up by ID and return false if it is not
// found, while list-wide ones skip null images. Settings can also travel as rows, which are built
// from the list and later written back by ID.
bool ImageRootHRPEditor::imageFilterState(const ImageID& id, ImageSettingFilterType type) const {
    const auto image = context_.findImage(id);
    return image != nullptr && image->imageSetting().filterState(type);
}

bool ImageRootHRPEditor::setImageFilterState(const ImageID& id, ImageSettingFilterType type,
                                             bool on) {
    const auto image = context_.findImage(id);
    return image != nullptr && image->setFilterState(type, on);
}

bool ImageRootHRPEditor::isHRPImage(const ImageID& id) const {
    return imageFilterState(id, kImageFilterHRP);
}

// The return value only says whether the output was written; the ability itself is in the output,
// which stays untouched on false.
bool ImageRootHRPEditor::getIsHRPAvailable(const ImageID& id, bool* available) const {
    const auto image = context_.findImage(id);
    if (image == nullptr || available == nullptr) {
        return false;
    }
    *available = image->isHRPAvailable();
    return true;
}

bool ImageRootHRPEditor::getIsLUMEQAvailable(const ImageID& id, bool* available) const {
    const auto image = context_.findImage(id);
    if (image == nullptr || available == nullptr) {
        return false;
    }
    *available = image->isLUMEQAvailable();
    return true;
}

bool ImageRootHRPEditor::hasHRPAvailableImage() const {
    return hrpAvailableImageCount() > 0;
}

bool ImageRootHRPEditor::hasLUMEQAvailableImage() const {
    const ImageList& images = context_.master();
    return std::any_of(images.begin(), images.end(), [](const std::shared_ptr<Image>& image) {
        return image && image->isLUMEQAvailable();
    });
}

int32_t ImageRootHRPEditor::hrpAvailableImageCount() const {
    const ImageList& images = context_.master();
    return static_cast<int32_t>(
        std::count_if(images.begin(), images.end(), [](const std::shared_ptr<Image>& image) {
            return image && image->isHRPAvailable();
        }));
}

int32_t ImageRootHRPEditor::hrpSettingImageCount() const {
    const ImageList& images = context_.master();
    return static_cast<int32_t>(
        std::count_if(images.begin(), images.end(), [](const std::shared_ptr<Image>& image) {
            return image && image->imageSetting().filterState(kImageFilterHRP);
        }));
}

// Compares the images switched on with those able to print HDR: with 3 able, 2 on gives Mixed and
// 3 on gives On. Zero is tested first, so a list with none able and none on is Off, not On.
SelectionStateID ImageRootHRPEditor::getUseHRPStateID() const {
    const int32_t on = hrpSettingImageCount();
    if (on == 0) {
        return SelectionStateID::Off;
    }
    return on == hrpAvailableImageCount() ? SelectionStateID::On : SelectionStateID::Mixed;
}

// Lists only images with the ability, in master order. Each row holds a copy of the switch, so
// changing a row has no effect on the image until updateImageIsHRP is called.
std::vector<std::shared_ptr<CorrectionImageData>> ImageRootHRPEditor::getHRPImageSettings() const {
    std::vector<std::shared_ptr<CorrectionImageData>> rows;
    for (const auto& image : context_.master()) {
        if (!image || !image->isHRPAvailable()) {
            continue;
        }
        auto row = CorrectionImageData::create();
        row->setImageName(image->getName());
        if (const auto id = image->getId()) {
            row->setImageID(id->clone());
        }
        row->setIsHRP(image->imageSetting().filterState(kImageFilterHRP));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Matches rows by ID rather than by position, so the list may have been reordered since the rows
// were made. Null rows, rows without an ID and IDs no longer in the list are skipped.
void ImageRootHRPEditor::updateImageIsHRP(
    const std::vector<std::shared_ptr<CorrectionImageData>>& rows) {
    for (const auto& row : rows) {
        const auto id = row ? row->getImageID() : nullptr;
        if (!id) {
            continue;
        }
        if (const auto image = context_.findImage(*id)) {
            image->setFilterState(kImageFilterHRP, row->getIsHRP());
        }
    }
}

void ImageRootHRPEditor::updateAllImageIsHRP(bool on) {
    for (const auto& image : context_.master()) {
        // Images without the ability keep their switch as it is, even when switching off.
        if (image && image->isHRPAvailable()) {
            image->setFilterState(kImageFilterHRP, on);
        }
    }
}

} // namespace qmk::model

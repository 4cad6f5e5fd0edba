// An image-root modifier double: every image is a main image of one size
// (3000 x 2000 unless told) and counting it up gives it its next count. It
// refuses every count when acceptsCounts is off, and the counts of the ids in
// refuse; the ids in notMain are no main images.
#pragma once

#include "qmk/image/IImageRootModifier.h"
#include "qmk/vocabulary/MQTResult.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace qmk::model {

struct FakeImageRootModifier : IImageRootModifier {
    bool acceptsCounts = true;
    ImageSize size{3000, 2000};
    std::set<int32_t> refuse;
    std::set<int32_t> notMain;
    // The clears, the counts of each id and all counts made since the last clear.
    int clears = 0;
    std::map<int32_t, int> counts;
    int counted = 0;
    // The trim rectangles set, by image id and item.
    std::map<std::pair<int32_t, int>, Rect> trims;

    bool isMaxCount(const ImageID&, bool) const override { return false; }
    void clearAllImageCount() override {
        ++clears;
        counts.clear();
        counted = 0;
    }
    void setInvalidOfImageID(const ImageID&) override {}
    bool isInMainImages(const ImageID& id) const override { return !notMain.count(id.getId()); }
    ImageSize getImageSize(const ImageID&) const override { return size; }
    bool removeImageCount(const ImageID&, int) override { return false; }
    MQTResult countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set) override {
        if (!acceptsCounts || refuse.count(id.getId())) {
            return MQTResult::Nothing;
        }
        *set = std::make_shared<ImageIDSet>(id, counts[id.getId()]++);
        ++counted;
        return MQTResult::Success;
    }
    MQTResult importFiles(const ImportFileData&, unsigned, std::vector<ImageID>*,
                          std::vector<std::shared_ptr<ImageIDSet>>*) override {
        return MQTResult::InvalidParameter;
    }
    void deleteImages(ImageCacheSystemID, const std::vector<int>&) override {}
    bool updateMainImages() override { return false; }
    void updateImageIsHRP(const std::vector<std::shared_ptr<CorrectionImageData>>&) override {}
    void updateAllImageIsHRP(bool) override {}
    bool setTrimRect(const ImageID& id, int item, const Rect& trim) override {
        trims[{id.getId(), item}] = trim;
        return true;
    }
};

} // namespace qmk::model

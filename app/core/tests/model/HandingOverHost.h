// A launching host for the main-model tests: it hands its images over at
// start-up through the image manager, JPEG files it names by index, one of
// them its current image; the files are read as the stand-alone source
// reads them.
#pragma once

#include "qmk/imagesource/SingleConnectionProvider.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model::testing {

// Each image is known to the caller by its index alone; the overrides turn that index into a path
// and let the base class do the reading by path. They return 0 on success and 1 for an index past
// the last path.
class HandingOverHost : public SingleConnectionProvider {
public:
    // The current index is stored without a check against the paths, so pass one below their
    // number.
    HandingOverHost(std::vector<std::string> paths, unsigned int current)
        : paths_(std::move(paths))
        , current_(current) {}

    unsigned int getImageCount(unsigned int* count) const override {
        *count = static_cast<unsigned int>(paths_.size());
        return 0;
    }
    unsigned int getCurrentIndex(unsigned int* index) const override {
        *index = current_;
        return 0;
    }
    // With three paths, indexes 0 to 2 give a name; index 3 returns 1 and leaves the name as it
    // was.
    unsigned int createImageName(unsigned int index, std::string* name) override {
        if (index >= paths_.size()) {
            return 1;
        }
        *name = paths_[index];
        return 0;
    }
    // The bounds check comes first because the path is looked up unchecked. The base's own result
    // code is passed on, so a failed read also reaches the caller.
    unsigned int createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override {
        return index < paths_.size() ? SingleConnectionProvider::createImageDataSpec(
                                           paths_[index], spec, exif, resolution)
                                     : 1;
    }
    // The overrides by index hide the base's overloads by path, hence the using declarations
    // below, which keep those callable on this class.
    unsigned int createImageData(unsigned int index, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override {
        return index < paths_.size()
                   ? SingleConnectionProvider::createImageData(paths_[index], size, trim, mode,
                                                               developMode, pixels, rowBytes, depth,
                                                               additionalData, resultSize)
                   : 1;
    }
    using SingleConnectionProvider::createImageData;
    using SingleConnectionProvider::createImageDataSpec;

private:
    // The order given is the index order, and it stays fixed after construction.
    std::vector<std::string> paths_;
    unsigned int current_;
};

} // namespace qmk::model::testing

// The file source with the band HDR range a host delivers beside the pixels
// of an HDR photo: files carry none, and HDR printing in bands needs it.
#pragma once

#include "qmk/image/AdditionalData.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

struct HdrFileSource : SingleConnectionProvider {
    unsigned int createImageData(const std::string& path, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override {
        const unsigned int result =
            SingleConnectionProvider::createImageData(path, size, trim, mode, developMode, pixels,
                                                      rowBytes, depth, additionalData, resultSize);
        if (result == 0 && additionalData) {
            additionalData->push_back(
                std::make_shared<AdditionalData>(AdditionalDataType::HDR, 1, 0.05f, 1000.0f));
        }
        return result;
    }
};

} // namespace qmk::model

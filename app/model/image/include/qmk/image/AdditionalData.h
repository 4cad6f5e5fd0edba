// Extra data a host delivers with an image's pixels: metadata and image
// bytes of the HDR processing (type 0) or of the depth-capable RAW
// processing (type 1), and the band HDR information. Made once when pixels
// are loaded, then shared read-only.
#pragma once

#include "qmk/image/DataStore.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

enum class AdditionalDataType : int32_t {
    HDR = 0,
    DepthCapableRaw = 1,
};

using HdrGammmaType = int32_t;

class MetaData : public DataStore {
public:
    using DataStore::DataStore;
    ~MetaData() override;
};

class AdditionalImageData : public DataStore {
public:
    using DataStore::DataStore;
    ~AdditionalImageData() override;
};

struct BandHdrInfo {
    HdrGammmaType gammaType = 0;
    float value1 = 0.0f;
    float value2 = 0.0f;
};

class AdditionalData {
public:
    // No blocks and no band HDR information.
    explicit AdditionalData(AdditionalDataType type)
        : type_(type) {}
    AdditionalData(AdditionalDataType type, std::shared_ptr<MetaData> metaData,
                   std::shared_ptr<AdditionalImageData> imageData)
        : type_(type)
        , metaData_(std::move(metaData))
        , imageData_(std::move(imageData)) {}
    // No blocks; the band HDR information given.
    AdditionalData(AdditionalDataType type, HdrGammmaType gammaType, float value1, float value2)
        : type_(type)
        , hasBandHdrInfo_(true)
        , bandHdrInfo_{gammaType, value1, value2} {}

    AdditionalDataType type() const { return type_; }
    // Replace the block with a copy of the bytes; the caller may free them after.
    void setMetaData(const uint8_t* bytes, uint64_t size);
    void setAdditionalImageData(const uint8_t* bytes, uint64_t size);
    std::shared_ptr<MetaData> metaData() const { return metaData_; }
    std::shared_ptr<AdditionalImageData> additionalImageData() const { return imageData_; }
    bool hasBandHdrInfo() const { return hasBandHdrInfo_; }
    const BandHdrInfo& bandHdrInfo() const { return bandHdrInfo_; }

private:
    AdditionalDataType type_;
    std::shared_ptr<MetaData> metaData_;
    std::shared_ptr<AdditionalImageData> imageData_;
    bool hasBandHdrInfo_ = false;
    BandHdrInfo bandHdrInfo_;
};

} // namespace qmk::model

// Additional data of a host image.
#include "qmk/image/AdditionalData.h"

namespace qmk::model {

MetaData::~MetaData() = default;
AdditionalImageData::~AdditionalImageData() = default;

// Each call makes a new object from the bytes and lets go of the old one, which lives on while
// others hold it.
void AdditionalData::setMetaData(const uint8_t* bytes, uint64_t size) {
    metaData_ = std::make_shared<MetaData>(bytes, size);
}

void AdditionalData::setAdditionalImageData(const uint8_t* bytes, uint64_t size) {
    imageData_ = std::make_shared<AdditionalImageData>(bytes, size);
}

} // namespace qmk::model

// The identifier of an imported image: its number and its source index. The
// unset identifier (both 0xFFFFFFFF) names no image.
//
// The least the layout model needs of the image model's identifier; the image
// model extends it when it is built.
#pragma once

#include <cstdint>
#include <memory>

namespace qmk::model {

class ImageID {
public:
    static constexpr uint32_t kUnset = 0xFFFFFFFFu;

    ImageID() = default;
    ImageID(uint32_t id, uint32_t sourceIndex)
        : id_(id)
        , sourceIndex_(sourceIndex) {}

    uint32_t getId() const { return id_; }
    uint32_t getSourceIndex() const { return sourceIndex_; }
    bool isValid() const { return id_ != kUnset && sourceIndex_ != kUnset; }
    // Two identifiers are equal when their numbers are.
    bool operator==(const ImageID& other) const { return id_ == other.id_; }
    bool operator!=(const ImageID& other) const { return !(*this == other); }
    std::shared_ptr<ImageID> clone() const { return std::make_shared<ImageID>(*this); }

private:
    uint32_t id_ = kUnset;
    uint32_t sourceIndex_ = kUnset;
};

} // namespace qmk::model

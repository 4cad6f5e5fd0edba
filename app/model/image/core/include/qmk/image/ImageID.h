// The identifier of an image the application holds. Everything that refers
// to an image (slots, thumbnails, caches, tasks) compares identifiers by
// number: two identifiers with one number and different source indexes are
// equal. Numbers are made only by ImageIDFactory.
#pragma once

#include "qmk/image/ImageIDBase.h"

#include <memory>

namespace qmk::model {

class ImageID : public ImageIDBase {
public:
    static constexpr int32_t kUnset = -1;
    static constexpr uint32_t kUnsetSourceIndex = 0xFFFFFFFFu;

    // Both fields unset.
    ImageID() = default;
    // The given fields, registered nowhere (for values made outside the factory).
    ImageID(int32_t id, uint32_t sourceIndex);
    // Copies both values and no observers.
    ImageID(const ImageID& other) = default;
    // Sets the number, then the source index, through the setters: observers
    // hear of a value that changes.
    ImageID& operator=(const ImageID& other);
    ~ImageID() override;

    // A new number from the process-wide counter, registered.
    static std::shared_ptr<ImageID> create(uint32_t sourceIndex);
    // A copy of the identifier registered under the number; null when the
    // number was never registered or was discarded.
    static std::shared_ptr<ImageID> clone(int32_t id);
    // A new object with the same number and source index (registering the
    // number when it is neither registered nor discarded).
    static std::shared_ptr<ImageID> clone(const ImageID& id);
    std::shared_ptr<ImageID> clone() const;

    // The same object, or the same number.
    bool operator==(const ImageID& other) const { return isEqual(other); }
    bool operator!=(const ImageID& other) const { return !isEqual(other); }
    bool isEqual(const ImageID& other) const;
    // Neither field unset.
    bool isValid() const;
    // Takes the number out of the registry for the rest of the process.
    void discard();
};

} // namespace qmk::model

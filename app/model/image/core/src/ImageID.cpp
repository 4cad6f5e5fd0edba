// ImageID: values, equality by number, and the factory's forms.
#include "qmk/image/ImageID.h"

#include "qmk/image/ImageIDFactory.h"

namespace qmk::model {

// Writes the fields directly, while assignment goes through the setters.
ImageID::ImageID(int32_t id, uint32_t sourceIndex) {
    m_Id = id;
    m_SourceIndex = sourceIndex;
}

ImageID& ImageID::operator=(const ImageID& other) {
    if (this != &other) {
        setId(other.getId());
        setSourceIndex(other.getSourceIndex());
    }
    return *this;
}

ImageID::~ImageID() = default;

std::shared_ptr<ImageID> ImageID::create(uint32_t sourceIndex) {
    return ImageIDFactory::createImageID(sourceIndex);
}

// Gives null when the number is not registered, since getImageID finds no entry; the other two
// clones always build an object.
std::shared_ptr<ImageID> ImageID::clone(int32_t id) {
    return ImageIDFactory::getImageID(id);
}

std::shared_ptr<ImageID> ImageID::clone(const ImageID& id) {
    return ImageIDFactory::cloneImageID(id);
}

std::shared_ptr<ImageID> ImageID::clone() const {
    return ImageIDFactory::cloneImageID(*this);
}

// The source index takes no part: number 7 with source 0 equals number 7 with source 3.
bool ImageID::isEqual(const ImageID& other) const {
    return this == &other || getId() == other.getId();
}

bool ImageID::isValid() const {
    return getId() != kUnset && getSourceIndex() != kUnsetSourceIndex;
}

// Only the registry changes; this object keeps its number and source index.
void ImageID::discard() {
    ImageIDFactory::discardImageID(getId());
}

} // namespace qmk::model

// ImageIDFactory: the counter and the registry, under one lock.
#include "qmk/image/ImageIDFactory.h"

#include <mutex>

namespace qmk::model {

std::map<int32_t, ImageID> ImageIDFactory::imageIDs_;
// Numbers stay here after a discard, so cloning an ID still held somewhere cannot bring its entry
// back.
std::set<int32_t> ImageIDFactory::removedImageIDs_;

namespace {

// Guards the counter and both registry sets.
std::mutex g_registryMutex;
uint32_t nextID = 0;

std::shared_ptr<ImageID> makeID(int32_t id, uint32_t sourceIndex) {
    auto made = createInstance<ImageID, ImageIDBase>();
    made->setForSelfId(id);
    made->setForSelfSourceIndex(sourceIndex);
    return made;
}

} // namespace

// Returns a new object even for a discarded number, which is merely not registered. For a number
// already registered, try_emplace keeps the first entry, so a different source index passed later
// does not reach the registry.
std::shared_ptr<ImageID> ImageIDFactory::createImageID(int32_t id, uint32_t sourceIndex) {
    auto made = makeID(id, sourceIndex);
    const std::lock_guard<std::mutex> lock(g_registryMutex);
    if (removedImageIDs_.count(id) == 0) {
        imageIDs_.try_emplace(id, *made);
    }
    return made;
}

std::shared_ptr<ImageID> ImageIDFactory::createImageID(uint32_t sourceIndex) {
    // generateID must let go of the lock before the other overload takes it, as std::mutex is not
    // recursive.
    return createImageID(generateID(), sourceIndex);
}

int32_t ImageIDFactory::generateID() {
    const std::lock_guard<std::mutex> lock(g_registryMutex);
    return static_cast<int32_t>(nextID++);
}

std::shared_ptr<ImageID> ImageIDFactory::cloneImageID(const ImageID& id) {
    return createImageID(id.getId(), id.getSourceIndex());
}

std::shared_ptr<ImageID> ImageIDFactory::getImageID(int32_t id) {
    const std::lock_guard<std::mutex> lock(g_registryMutex);
    const auto found = imageIDs_.find(id);
    if (found == imageIDs_.end()) {
        return nullptr;
    }
    // The caller gets a fresh object, so changing it leaves the entry alone.
    return makeID(found->second.getId(), found->second.getSourceIndex());
}

void ImageIDFactory::discardImageID(int32_t id) {
    const std::lock_guard<std::mutex> lock(g_registryMutex);
    imageIDs_.erase(id);
    removedImageIDs_.insert(id);
}

} // namespace qmk::model

// The only maker of image numbers, and the process-wide registry of the
// identifiers it made, so that a bare number (a drag pasteboard carries one)
// gives the whole identifier again. A discarded number is never registered
// again. Numbers start at 0 and only grow. The registry is locked, so worker
// threads may clone identifiers; new numbers are made on the main thread.
#pragma once

#include "qmk/image/ImageID.h"

#include <map>
#include <memory>
#include <set>

namespace qmk::model {

class ImageIDFactory {
public:
    // A new object holding the values; the number is registered (a copy kept)
    // unless it is registered already (the first copy stays) or discarded.
    static std::shared_ptr<ImageID> createImageID(int32_t id, uint32_t sourceIndex);
    // The next number of the counter, as above.
    static std::shared_ptr<ImageID> createImageID(uint32_t sourceIndex);
    // The next number of the counter, creating and registering nothing.
    static int32_t generateID();
    static std::shared_ptr<ImageID> cloneImageID(const ImageID& id);
    // A copy of the registered identifier; null when the number is not registered.
    static std::shared_ptr<ImageID> getImageID(int32_t id);
    static void discardImageID(int32_t id);

private:
    static std::map<int32_t, ImageID> imageIDs_;
    static std::set<int32_t> removedImageIDs_;
};

} // namespace qmk::model

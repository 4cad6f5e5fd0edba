// The placements of the image root's images: an image's items (one per use
// on the pages, at most 100) with their trims. An unknown id gives a neutral
// answer.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/imagemodel/ImageRootContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <vector>

namespace qmk::model {

class Rect;

class ImageRootItemEditor {
public:
    // The context outlives the editor.
    explicit ImageRootItemEditor(const ImageRootContext& context)
        : context_(context) {}

    // The image is known and n more items stay within 100.
    bool canCountUpImage(const ImageID& id, unsigned n) const;
    // 100 or more items (more than 100 with beyond); false for an unknown
    // image.
    bool isMaxCount(const ImageID& id, bool beyond) const;
    // One more placement: 0 and the new item's set in *set; 5 for an unknown
    // image or a null set, 3 when the image is at its limit.
    MQTResult countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set);
    // Ends one placement: true when that item was removed.
    bool removeImageCount(const ImageID& id, int itemID);
    // Removes every item of every master image; item numbers are not given
    // again.
    void clearAllImageCount();
    // The image's number of items; -1 for an unknown image.
    int getImageCount(const ImageID& id) const;
    std::vector<int> getImageItemIDs(const ImageID& id) const;
    // All zero for none; true when the item's trim changed.
    bool setTrimRect(const ImageID& id, int itemID, const Rect& trimRect);
    // The item's trim in pixels; false for a null pointer or no such item.
    bool imageTrimRect(const ImageID& id, int itemID, Rect* result) const;

private:
    const ImageRootContext& context_;
};

} // namespace qmk::model

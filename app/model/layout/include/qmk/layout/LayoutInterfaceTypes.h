// The value types shared by the interfaces of the layout document, so that
// presentation models and services can name them without the document.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

class ImageIDSet;
class ImageSlotInfo;
class TextSlotInfo;
struct ImageSize;

// Called once the operation has added a page or assigned images.
using LayoutCompletion = std::function<void()>;
using ImageIDSets = std::vector<std::shared_ptr<ImageIDSet>>;
// An image size may be empty; it then counts as 0 x 0.
using ImageSizeList = std::vector<std::shared_ptr<ImageSize>>;
using ImageSlotList = std::vector<std::shared_ptr<ImageSlotInfo>>;
using TextSlotList = std::vector<std::shared_ptr<TextSlotInfo>>;
// The kind of size a slot is given: 0 its image's size, 1 the paper, 2 a width
// with the ratio kept (the roll width), 3 fitted to its image.
using ImageSlotResizeType = int32_t;
// The direction a page is previewed in.
using PreviewOrientID = int32_t;

} // namespace qmk::model

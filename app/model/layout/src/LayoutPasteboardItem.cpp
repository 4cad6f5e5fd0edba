#include "qmk/layout/LayoutPasteboardItem.h"

namespace qmk::model {

LayoutPasteboardItem::LayoutPasteboardItem(bool isRotate90Angle, const Rect& paperSizeRect,
                                           const std::shared_ptr<ImageSlotInfo>& slot,
                                           const std::shared_ptr<ImageID>& imageID,
                                           size_t imageSlotIndex)
    : rotate90_(isRotate90Angle)
    , paperSizeRect_(paperSizeRect)
    , slot_(slot ? ImageSlotInfo::create(*slot) : nullptr)
    , imageSlotIndex_(imageSlotIndex)
    , imageID_(imageID ? imageID->clone() : nullptr) {}

} // namespace qmk::model

// One use of an image on the pages: its trim rectangle.
#include "qmk/image/ImageItem.h"

namespace qmk::model {

bool ImageItem::setTrimRect(const Rect& trim) {
    if (trim_ == trim) {
        return false;
    }
    trim_ = trim;
    return true;
}

bool ImageItem::clearTrimRect() {
    return setTrimRect(Rect());
}

} // namespace qmk::model

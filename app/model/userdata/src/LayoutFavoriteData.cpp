#include "qmk/userdata/LayoutFavoriteData.h"

namespace qmk::model::favorite {

bool RegistrationMarksData::isValid() const {
    const bool offsetSet = offsetPosition != kUnsetOffset;
    if (isUsingCornerMarks) {
        return offsetSet && currentCornerMarksType >= 0;
    }
    return (isUsingCenterMarks || isUsingInnerCornerMarks) && offsetSet;
}

void LayoutInfoData::removeAllPagesExceptFirstPage() {
    if (pages.size() > 1) {
        pages.erase(pages.begin() + 1, pages.end());
    }
    if (!pages.empty()) {
        pages.front().imageSlots.clear();
    }
    currentLayoutPageIndex = static_cast<uint32_t>(static_cast<int32_t>(pages.size()) - 1);
}

} // namespace qmk::model::favorite

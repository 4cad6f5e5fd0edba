// What the layout's editors read of a slot and of the paper: rectangles in
// 1/100 mm, an empty rectangle where there is none.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <memory>

namespace qmk::model {

inline Rect rectOf(const std::shared_ptr<ImageSlotInfo>& slot) {
    return slot && slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
}

// The paper of the context's settings; none without settings or paper.
inline std::shared_ptr<Rect> paperRectOf(const LayoutContext& context) {
    auto setting = context.setting();
    auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    return paper ? paper->getPaperRect() : nullptr;
}

inline Rect paperRect_100mm(const LayoutContext& context) {
    auto paper = paperRectOf(context);
    return paper ? Rect(*paper) : Rect();
}

} // namespace qmk::model

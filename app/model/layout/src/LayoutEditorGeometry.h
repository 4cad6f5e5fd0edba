// What the layout's editors read of a slot and of the paper: rectangles in
// 1/100 mm, an empty rectangle where there is none.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <algorithm>
#include <cstdint>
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

// The part of the sheet a slot made or turned in the standard and arrange
// categories is kept on: the printable area, or the whole paper when
// printing borderless or when the paper has no printable area. Empty
// without paper and in the nesting and gallery-wrap categories, whose slots
// the arranger and the frame place.
inline Rect sheetAreaOf(const LayoutContext& context) {
    auto setting = context.setting();
    auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    if (!paper || !paper->getPaperRect()) {
        return Rect();
    }
    const TypeID category = setting->getLayoutCategoryType();
    if (category != kCategoryStandard && category != kCategoryArrange) {
        return Rect();
    }
    const auto printable = paper->getPrintableRect();
    if (setting->getIsApplyBorderlessPrint() || !printable || printable->getWidth() <= 0 ||
        printable->getHeight() <= 0) {
        return Rect(*paper->getPaperRect());
    }
    return Rect(*printable);
}

// The largest slot the user may make: the settings' largest slot size, and
// on a sheet of the standard and arrange categories no larger than the
// paper in use, which is what the slot fields offer, however long the
// printer's longest custom paper is.
inline Size sheetSlotSizeMaxOf(const LayoutContext& context) {
    auto setting = context.setting();
    if (!setting) {
        return LayoutCalc::getMaxSlotSize_100mm();
    }
    const Size max = setting->getSlotSizeMax_100mm();
    if (sheetAreaOf(context).getWidth() <= 0) {
        return max;
    }
    const Rect paper = paperRect_100mm(context);
    return Size(std::min(max.getWidth(), paper.getWidth()),
                std::min(max.getHeight(), paper.getHeight()));
}

inline bool liesWithin(const Rect& rect, const Rect& area) {
    return rect.getLeft() >= area.getLeft() && rect.getTop() >= area.getTop() &&
           rect.getLeft() + rect.getWidth() <= area.getLeft() + area.getWidth() &&
           rect.getTop() + rect.getHeight() <= area.getTop() + area.getHeight();
}

// The rectangle made no larger than the area, its proportions kept and its
// centre where it was, then moved onto the area where it stands out. An
// empty area leaves it as it is.
inline Rect fitOnto(const Rect& rect, const Rect& area) {
    if (area.getWidth() <= 0 || area.getHeight() <= 0 || rect.getWidth() <= 0 ||
        rect.getHeight() <= 0) {
        return rect;
    }
    int32_t width = rect.getWidth();
    int32_t height = rect.getHeight();
    if (width > area.getWidth() || height > area.getHeight()) {
        const double scale = std::min(static_cast<double>(area.getWidth()) / width,
                                      static_cast<double>(area.getHeight()) / height);
        width = std::max(1, std::min(area.getWidth(), static_cast<int32_t>(width * scale)));
        height = std::max(1, std::min(area.getHeight(), static_cast<int32_t>(height * scale)));
    }
    const Point centre = rect.centerPoint();
    int32_t left = centre.getX() - width / 2;
    int32_t top = centre.getY() - height / 2;
    left = std::clamp(left, area.getLeft(), area.getLeft() + area.getWidth() - width);
    top = std::clamp(top, area.getTop(), area.getTop() + area.getHeight() - height);
    return Rect(left, top, width, height);
}

} // namespace qmk::model

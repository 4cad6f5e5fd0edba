/*
 * Builds the filled strips that mark the gaps between the parts of a split gallery wrap image. Gap
 * positions come from the frame rectangles, are stretched across the whole union rectangle and
 * mapped through the given transform. Row gaps are collected before column gaps, and each gap
 * becomes one draw item.
 */
#include "qmk/presentation/preview/GWWholeAuxiliaryDrawFactory.h"

#include "qmk/common/Rect.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"

#include <algorithm>

namespace qmk::view_model {

CommonAuxiliaryDrawCreator::RectDrawList GWWholeAuxiliaryDrawFactory::createAuxiliaryDrawContents(
    const model::IGalleryWrapAccessor& galleryWrap,
    const model::IGWFrameSettingAccessor& frameSetting,
    const AffineTransformPresentationModel& transform,
    const common::RectValue<int32_t>& unionRect) {
    const int32_t thickness = frameSetting.getCurrentFrameThickness_100mm();
    // Without thickness there is no gap to fill, and a split count of 1 has no neighbouring part.
    if (thickness == 0 || frameSetting.getCurrentImageSplitCount() == 1) {
        return {};
    }
    model::GWImageSplitType type{};
    int32_t rows = 0;
    int32_t columns = 0;
    if (!frameSetting.getCurrentImageSplitInfo(&type, &rows, &columns)) {
        return {};
    }
    const auto frames = galleryWrap.getFrameRectsOnUnionFrames();
    // Keeps a strip at least 1.0 wide when zoomed far out: a converted width of 0.3 becomes 1.0.
    // One value serves both directions, which relies on equal scaling in x and y.
    const double band = std::max(
        1.0, transform.convertRect(common::RectValue<int32_t>{0, 0, thickness, thickness}).width);
    std::vector<common::RectValue<double>> gaps;
    for (int32_t i = 0; i + 1 < rows; ++i) {
        // Takes the first frame of row i, so frames must be ordered row by row: 3 rows and 2
        // columns pick frames 0 and 2.
        const auto index = static_cast<size_t>(i * columns);
        if (index >= frames.size()) {
            break;
        }
        const auto& frame = frames[index];
        auto gap = transform.convertRect(common::RectValue<int32_t>{
            unionRect.left, frame.getTop() + frame.getHeight(), unionRect.width, thickness});
        gap.height = band;
        gaps.push_back(gap);
    }
    for (int32_t j = 0; j + 1 < columns; ++j) {
        const auto index = static_cast<size_t>(j);
        if (index >= frames.size()) {
            break;
        }
        const auto& frame = frames[index];
        auto gap = transform.convertRect(common::RectValue<int32_t>{
            frame.getLeft() + frame.getWidth(), unionRect.top, thickness, unionRect.height});
        gap.width = band;
        gaps.push_back(gap);
    }
    CommonAuxiliaryDrawCreator::RectDrawList items;
    // Each strip gets its own z value: three strips take 3010, 3011 and 3012.
    int32_t z = 3010;
    for (const auto& gap : gaps) {
        auto item = RectDrawDoublePresentationModel::create();
        item->setDstRect_gunit(RectDoublePresentationModel::create(gap));
        item->setFill(RgbaColorPresentationModel::create(255, 38, 38, 38));
        item->setZIndex(z++);
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace qmk::view_model

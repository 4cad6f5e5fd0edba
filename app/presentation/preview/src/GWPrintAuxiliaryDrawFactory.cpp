/*
 * Creates the helper drawings around a gallery wrap preview: the paper and drawing area as
 * rectangles, and the edges of the main frame as lines. Rectangles come from the common creator,
 * while the lines are calculated here from the frame setting and the main frame rectangle. Each
 * edge is converted to view coordinates and drawn twice, as a solid line with a dashed one over
 * it, so that it stays visible on light and dark images.
 */
#include "qmk/presentation/preview/GWPrintAuxiliaryDrawFactory.h"

#include "qmk/common/Rect.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"

namespace qmk::view_model {

GWPrintAuxiliaryDrawFactory::RectDrawList GWPrintAuxiliaryDrawFactory::createAuxiliaryDrawContents(
    const common::RectValue<int32_t>& paper, const std::shared_ptr<model::RollPaperInfo>& roll,
    const std::shared_ptr<AffineTransformPresentationModel>& transform, PreviewTypeID previewType,
    bool veil, bool blackBackground, const common::RectValue<int32_t>& printable) {
    // Both creators below need the transform by reference, so without one there is nothing to
    // draw.
    if (!transform) {
        return {};
    }
    auto items = CommonAuxiliaryDrawCreator::getRollPaperDrawContents(paper, roll, *transform,
                                                                      previewType, blackBackground);
    auto area = CommonAuxiliaryDrawCreator::getDrawAreaContents(paper, printable, previewType, roll,
                                                                veil, blackBackground, *transform);
    // The drawing area items are appended after the roll paper items, and the returned list keeps
    // that order.
    items.insert(items.end(), area.begin(), area.end());
    return items;
}

GWPrintAuxiliaryDrawFactory::LineDrawList
GWPrintAuxiliaryDrawFactory::createAuxiliaryLineDrawContents(
    const common::RectValue<int32_t>& rect, const model::IGWFrameSettingAccessor& frameSetting,
    const model::IGWFrameSetAccessor* frameSet, const AffineTransformPresentationModel& transform,
    const model::IPrintSettingAccessor* printSetting,
    const IRotate90AnglePreviewCalculator& calculator) {
    return createFrameLineDraws(rect, frameSetting, frameSet, transform, printSetting, calculator);
}

// The unnamed parameters have no influence on the result; position and length come from the
// calculator and the frame setting alone.
GWPrintAuxiliaryDrawFactory::LineDrawList GWPrintAuxiliaryDrawFactory::createFrameLineDraws(
    const common::RectValue<int32_t>&, const model::IGWFrameSettingAccessor& frameSetting,
    const model::IGWFrameSetAccessor*, const AffineTransformPresentationModel& transform,
    const model::IPrintSettingAccessor*, const IRotate90AnglePreviewCalculator& calculator) {
    // The frame thickness and the folding amount together give the distance by which each line
    // runs past the main frame at both ends.
    const int32_t d = frameSetting.getCurrentFrameThickness_100mm() +
                      frameSetting.getActualFoldingAmountLength_100mm();
    // With a distance of 0 the lines are still drawn if there is a fold line; they then end
    // exactly at the corners of the main frame.
    if (d == 0 && !frameSetting.hasFoldLine()) {
        return {};
    }
    const model::Rect main = calculator.mainFrameRect_100mm(frameSetting);
    if (main.isEmpty()) {
        return {};
    }
    const int32_t l = main.getLeft();
    const int32_t t = main.getTop();
    const int32_t w = main.getWidth();
    const int32_t h = main.getHeight();
    struct Edge {
        common::PointValue<int32_t> start;
        common::PointValue<int32_t> end;
        int32_t z;
    };
    // With l 100, t 50, w 400, h 300 and d 20, the left edge runs from (100, 30) to (100, 370) and
    // the top edge from (80, 50) to (520, 50). The z values go up in steps of 2 because each edge
    // also uses the next value for its dashes, so the four edges fill 4050 to 4057 without sharing
    // one.
    const Edge edges[] = {
        {{l, t - d}, {l, t + h + d}, 4050},
        {{l + w, t - d}, {l + w, t + h + d}, 4052},
        {{l - d, t}, {l + w + d, t}, 4054},
        {{l - d, t + h}, {l + w + d, t + h}, 4056},
    };
    const auto white = RgbaColorPresentationModel::create(255, 255, 255, 255);
    const auto grey = RgbaColorPresentationModel::create(255, 115, 115, 115);
    LineDrawList lines;
    for (const auto& edge : edges) {
        // The end points are converted before the items are created, so the thickness of 1 and the
        // dash lengths of 3.0 are passed on without going through the transform.
        auto pair = createFrameLineDrawItems(transform.convertPoint(edge.start),
                                             transform.convertPoint(edge.end), 1, *white, edge.z,
                                             *grey, edge.z + 1, 3.0, 3.0);
        lines.insert(lines.end(), pair.begin(), pair.end());
    }
    return lines;
}

GWPrintAuxiliaryDrawFactory::LineDrawList GWPrintAuxiliaryDrawFactory::createFrameLineDrawItems(
    const common::PointValue<double>& start, const common::PointValue<double>& end,
    uint32_t thickness, const RgbaColorPresentationModel& solidColor, int32_t solidZ,
    const RgbaColorPresentationModel& dashColor, int32_t dashZ, double dashLength, double dashGap) {
    // Both lines have the same end points. The dashes cover the solid line in part, and its colour
    // shows through the gaps; this relies on dashZ being above solidZ.
    return {LineDrawDoublePresentationModel::create(start, end, thickness, solidColor, solidZ),
            LineDrawDoublePresentationModel::create(start, end, thickness, dashColor, dashZ,
                                                    dashLength, dashGap)};
}

} // namespace qmk::view_model

#include "qmk/presentation/imageedit/TrimDrawFactory.h"

#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"
#include "qmk/presentation/preview/CommonAuxiliaryDrawCreator.h"

#include <cmath>
#include <utility>

namespace qmk::view_model {

namespace {

std::shared_ptr<RgbaColorPresentationModel> trimWhite() {
    return RgbaColorPresentationModel::create(255, 255, 255, 255);
}
// The first argument is the alpha, so this is fully transparent white, used as a fill that leaves
// the image visible.
std::shared_ptr<RgbaColorPresentationModel> trimClear() {
    return RgbaColorPresentationModel::create(0, 255, 255, 255);
}

// A point where two guide lines cross, with the handle that belongs there.
struct TrimCrossing {
    model::GuidePosition position;
    double x;
    double y;
};

// In the order the handles are made (and stacked): 1, 2, 4, 3.
std::vector<TrimCrossing> trimCrossings(const model::RectDouble& rect) {
    const double l = rect.getLeft();
    const double t = rect.getTop();
    const double w = rect.getWidth();
    const double h = rect.getHeight();
    // A rectangle at (0, 0) of 300 x 150 gives (100, 50), (200, 50), (100, 100) and (200, 100).
    return {{model::GuidePosition::UpperLeft, l + w / 3, t + h / 3},
            {model::GuidePosition::UpperRight, l + 2 * w / 3, t + h / 3},
            {model::GuidePosition::LowerLeft, l + w / 3, t + 2 * h / 3},
            {model::GuidePosition::LowerRight, l + 2 * w / 3, t + 2 * h / 3}};
}

} // namespace

TrimDrawFactory::RectDrawList TrimDrawFactory::createTrimRect(const model::RectDouble& trim,
                                                              bool knobs,
                                                              const model::RectDouble& printable) {
    RectDrawList draws;
    auto outline =
        CommonAuxiliaryDrawCreator::createAuxiliaryRectDraw(trim, trimWhite(), trimClear());
    outline->setZIndex(1);
    draws.push_back(std::move(outline));
    if (knobs) {
        // Starts above the guide handles, which end at 10, so that a knob stays visible where the
        // two overlap on a small rectangle.
        int32_t z = 11;
        for (auto& knob : CommonAuxiliaryDrawCreator::createResizeKnob(
                 trim, RgbaColorPresentationModel::create(255, 0, 0, 0), trimWhite(), 0)) {
            knob->setZIndex(z++);
            draws.push_back(std::move(knob));
        }
    }
    // An empty printable area adds nothing to the list. Otherwise its red outline lies above the
    // white one and shows where both run along the same edge.
    if (!printable.isEmpty()) {
        auto part = CommonAuxiliaryDrawCreator::createAuxiliaryRectDraw(
            printable, RgbaColorPresentationModel::create(255, 255, 0, 0), trimClear());
        part->setZIndex(2);
        draws.push_back(std::move(part));
    }
    return draws;
}

TrimDrawFactory::LineDrawList TrimDrawFactory::createGuideLine(const model::RectDouble& rect) {
    const double l = rect.getLeft();
    const double t = rect.getTop();
    const double r = rect.getRight();
    const double b = rect.getBottom();
    const double w = rect.getWidth();
    const double h = rect.getHeight();
    const auto white = trimWhite();
    // The end points lie on the rectangle's edges and run from top to bottom or left to right, as
    // the gap calculation expects.
    return {createGuideLine({l + w / 3, t}, {l + w / 3, b}, *white, 3, true),
            createGuideLine({l + 2 * w / 3, t}, {l + 2 * w / 3, b}, *white, 4, true),
            createGuideLine({l, t + h / 3}, {r, t + h / 3}, *white, 5, false),
            createGuideLine({l, t + 2 * h / 3}, {r, t + 2 * h / 3}, *white, 6, false)};
}

std::shared_ptr<LineDrawDoublePresentationModel> TrimDrawFactory::createGuideLine(
    const common::PointValue<double>& start, const common::PointValue<double>& end,
    const RgbaColorPresentationModel& color, int32_t zIndex, bool vertical) {
    auto line = LineDrawDoublePresentationModel::create(start, end, 1, color, zIndex, 3.0, 1.0);
    const double s = line->getStrokeThickness();
    const double half = kGuideHandleSize / 2;
    std::vector<common::RectValue<double>> gaps;
    if (vertical) {
        // The gaps sit a third in from each end, where the crossing lines pass. From y = 0 to 300,
        // d is 100 and the gaps are centered on 100 and 200. The offset is added to start and
        // taken from end, so start must have the smaller coordinate.
        const double d = std::fabs(end.y - start.y) / 3;
        gaps = {{start.x - s, start.y + d - half, 2 * s, kGuideHandleSize},
                {start.x - s, end.y - d - half, 2 * s, kGuideHandleSize}};
    } else {
        const double d = std::fabs(end.x - start.x) / 3;
        gaps = {{start.x + d - half, start.y - s, kGuideHandleSize, 2 * s},
                {end.x - d - half, start.y - s, kGuideHandleSize, 2 * s}};
    }
    line->setExcludeAreas_gunit(ExcludeAreaInfoPresentationModel::create(gaps));
    return line;
}

TrimDrawFactory::GuideRectMap TrimDrawFactory::createGuideRect(const model::RectDouble& rect,
                                                               model::GuidePosition highlighted) {
    GuideRectMap handles;
    const auto white = trimWhite();
    const auto green = RgbaColorPresentationModel::create(255, 0, 255, 0);
    int32_t z = 7;
    const double half = kGuideHandleSize / 2;
    for (const TrimCrossing& crossing : trimCrossings(rect)) {
        const common::RectValue<double> square{crossing.x - half, crossing.y - half,
                                               kGuideHandleSize, kGuideHandleSize};
        // With GuidePosition::None as highlighted, all four handles are white, since no crossing
        // carries that position.
        handles[crossing.position] =
            createGuideRect(square, crossing.position == highlighted ? *green : *white, z++);
    }
    return handles;
}

std::shared_ptr<RectDrawDoublePresentationModel>
TrimDrawFactory::createGuideRect(const common::RectValue<double>& rect,
                                 const RgbaColorPresentationModel& color, int32_t zIndex) {
    return RectDrawDoublePresentationModel::create(rect, 1, color, zIndex);
}

} // namespace qmk::view_model

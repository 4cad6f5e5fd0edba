/*
 * Builds the rectangles drawn over and around the preview page: the rubber band of a drag, a frame
 * with knobs for the given slots, the roll-paper shapes and the sheet with its veil. The band is
 * built straight from the drag points, while slots and paper pass through the given transform
 * first. Stacking depends on each item's z index, not on its place in the returned list. The
 * shapes shared with other callers come from CommonAuxiliaryDrawCreator; nothing is kept between
 * calls.
 */
#include "qmk/presentation/preview/AuxiliaryDrawFactory.h"
#include "qmk/common/PointDouble.h"
#include "qmk/common/Rect.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"

#include <algorithm>
#include <cmath>

namespace qmk::view_model {

AuxiliaryDrawFactory::RectDrawList AuxiliaryDrawFactory::create(
    const std::vector<model::Rect>& slots, const common::RectValue<int32_t>& paper,
    const std::shared_ptr<model::RollPaperInfo>& roll,
    const std::shared_ptr<AffineTransformPresentationModel>& transform, PreviewTypeID previewType,
    bool knobsHidden, bool veil, bool blackBackground, const common::RectValue<int32_t>& printable,
    bool slotFrames, const model::PointDouble& dragStart, const model::PointDouble& dragEnd) {
    // The helpers below take the transform by reference, so a null one has to end the call here,
    // with an empty list.
    if (!transform) {
        return {};
    }
    RectDrawList items;
    if (isCreateAreaSelectRect(dragStart, dragEnd)) {
        auto band = RectDrawDoublePresentationModel::create();
        band->setDstRect_gunit(
            RectDoublePresentationModel::create(createDragOperationAreaRect(dragStart, dragEnd)));
        band->setStrokeThickness(1);
        band->setStroke(RgbaColorPresentationModel::create(255, 232, 142, 37));
        band->setFill(RgbaColorPresentationModel::create(56, 232, 142, 37));
        band->setZIndex(5000);
        items.push_back(std::move(band));
    }
    if (slotFrames) {
        // The position also counts empty slots, so a slot's z range follows its index in the list
        // and does not shift when an earlier slot is empty. Each position gets ten z values: the
        // slot at position 2 has its frame at 4020 and its knobs at 4021 to 4028, below the next
        // slot's frame at 4030.
        int32_t position = 0;
        for (const auto& slot : slots) {
            if (!slot.isEmpty()) {
                auto frame =
                    createCurrentSlotSelectRect(slot, *transform, knobsHidden, 10 * position);
                items.insert(items.end(), frame.begin(), frame.end());
            }
            ++position;
        }
    }
    auto rollItems = CommonAuxiliaryDrawCreator::getRollPaperDrawContents(
        paper, roll, *transform, previewType, blackBackground);
    items.insert(items.end(), rollItems.begin(), rollItems.end());
    auto area = CommonAuxiliaryDrawCreator::getDrawAreaContents(paper, printable, previewType, roll,
                                                                veil, blackBackground, *transform);
    items.insert(items.end(), area.begin(), area.end());
    return items;
}

// Four zero coordinates mean that no drag is under way. One non-zero coordinate is enough for a
// band, so a press at (10, 10) that has not moved yet gives a band of zero size.
bool AuxiliaryDrawFactory::isCreateAreaSelectRect(const model::PointDouble& start,
                                                  const model::PointDouble& end) {
    return start.getX() != 0.0 || start.getY() != 0.0 || end.getX() != 0.0 || end.getY() != 0.0;
}

// Normalises the drag so that width and height are not negative whichever way the pointer went:
// from (30, 50) to (10, 80) gives left 10, top 50, width 20, height 30.
common::RectValue<double>
AuxiliaryDrawFactory::createDragOperationAreaRect(const model::PointDouble& start,
                                                  const model::PointDouble& end) {
    return {std::min(start.getX(), end.getX()), std::min(start.getY(), end.getY()),
            std::fabs(end.getX() - start.getX()), std::fabs(end.getY() - start.getY())};
}

// The slot is converted to view coordinates before the frame and knobs are made from it, so the
// knobs keep their size at every zoom. The fill has alpha 0 (the first argument), which leaves the
// slot's content visible inside the red outline.
AuxiliaryDrawFactory::RectDrawList
AuxiliaryDrawFactory::createCurrentSlotSelectRect(const model::Rect& slot,
                                                  const AffineTransformPresentationModel& transform,
                                                  bool knobsHidden, int32_t zOffset) {
    const auto view = transform.convertRect(slot);
    auto frame = CommonAuxiliaryDrawCreator::createAuxiliaryRectDraw(
        view, RgbaColorPresentationModel::create(255, 255, 0, 0),
        RgbaColorPresentationModel::create(0, 255, 255, 255));
    frame->setZIndex(4000 + zOffset);
    RectDrawList items{std::move(frame)};
    if (!knobsHidden) {
        const auto red = RgbaColorPresentationModel::create(255, 255, 0, 0);
        auto knobs = CommonAuxiliaryDrawCreator::createResizeKnob(view, red, red, zOffset);
        items.insert(items.end(), knobs.begin(), knobs.end());
    }
    return items;
}

AuxiliaryDrawFactory::RectDrawList AuxiliaryDrawFactory::getPatternPrintDrawAreaContents(
    const common::RectValue<int32_t>& paper, const AffineTransformPresentationModel& transform) {
    return {CommonAuxiliaryDrawCreator::getPaperRectDraw(paper, transform)};
}

} // namespace qmk::view_model

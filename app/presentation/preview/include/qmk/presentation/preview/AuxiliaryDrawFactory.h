// The on-screen drawings of the ordinary preview, in view points: the
// rubber band of an area selection (z 5000), the selection frame of each
// selected slot with its knobs (4000 + 10 × the slot's list position, knobs
// + 1 to + 8), the roll paper (0 to 6), the paper sheet (4) and the veil
// outside the printable area (3000); and the paper outline of the pattern
// print window.
#pragma once

#include "qmk/presentation/preview/CommonAuxiliaryDrawCreator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {
class PointDouble;
class Rect;
} // namespace qmk::model

namespace qmk::view_model {

class AuxiliaryDrawFactory {
public:
    using RectDrawList = CommonAuxiliaryDrawCreator::RectDrawList;

    // Empty without a transform. Slot rectangles are 1/100 mm; an empty one
    // draws nothing but keeps its list position. The drag points are view
    // points.
    static RectDrawList create(const std::vector<model::Rect>& slots,
                               const common::RectValue<int32_t>& paper,
                               const std::shared_ptr<model::RollPaperInfo>& roll,
                               const std::shared_ptr<AffineTransformPresentationModel>& transform,
                               PreviewTypeID previewType, bool knobsHidden, bool veil,
                               bool blackBackground, const common::RectValue<int32_t>& printable,
                               bool slotFrames, const model::PointDouble& dragStart,
                               const model::PointDouble& dragEnd);
    // Any of the four coordinates differs from 0.
    static bool isCreateAreaSelectRect(const model::PointDouble& start,
                                       const model::PointDouble& end);
    static common::RectValue<double> createDragOperationAreaRect(const model::PointDouble& start,
                                                                 const model::PointDouble& end);
    // The red frame (z 4000 + zOffset) and, unless hidden, its red knobs.
    static RectDrawList
    createCurrentSlotSelectRect(const model::Rect& slot,
                                const AffineTransformPresentationModel& transform, bool knobsHidden,
                                int32_t zOffset);
    static RectDrawList
    getPatternPrintDrawAreaContents(const common::RectValue<int32_t>& paper,
                                    const AffineTransformPresentationModel& transform);
};

} // namespace qmk::view_model

// The on-screen drawings of the gallery-wrap print preview, in view points:
// the roll paper, the sheet and the veil as in the ordinary preview (no
// rubber band, no slot frames), and the lines along the main frame's edges
// where the canvas is folded, each a white solid line under a grey dashed
// one (z 4050 to 4057).
#pragma once

#include "qmk/common/PointValue.h"
#include "qmk/presentation/preview/CommonAuxiliaryDrawCreator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {
class IGWFrameSetAccessor;
class IGWFrameSettingAccessor;
class IPrintSettingAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class IRotate90AnglePreviewCalculator;
class LineDrawDoublePresentationModel;

class GWPrintAuxiliaryDrawFactory {
public:
    using RectDrawList = CommonAuxiliaryDrawCreator::RectDrawList;
    using LineDrawList = std::vector<std::shared_ptr<LineDrawDoublePresentationModel>>;

    // Empty without a transform.
    static RectDrawList
    createAuxiliaryDrawContents(const common::RectValue<int32_t>& paper,
                                const std::shared_ptr<model::RollPaperInfo>& roll,
                                const std::shared_ptr<AffineTransformPresentationModel>& transform,
                                PreviewTypeID previewType, bool veil, bool blackBackground,
                                const common::RectValue<int32_t>& printable);
    // The same as createFrameLineDraws.
    static LineDrawList
    createAuxiliaryLineDrawContents(const common::RectValue<int32_t>& rect,
                                    const model::IGWFrameSettingAccessor& frameSetting,
                                    const model::IGWFrameSetAccessor* frameSet,
                                    const AffineTransformPresentationModel& transform,
                                    const model::IPrintSettingAccessor* printSetting,
                                    const IRotate90AnglePreviewCalculator& calculator);
    // Eight lines (left, right, top, bottom edge, each solid then dashed),
    // reaching past the frame by its thickness and folding amount; none
    // without that distance and without a fold line, or without a main
    // frame. Only the frame setting and the calculator are consulted.
    static LineDrawList createFrameLineDraws(const common::RectValue<int32_t>& rect,
                                             const model::IGWFrameSettingAccessor& frameSetting,
                                             const model::IGWFrameSetAccessor* frameSet,
                                             const AffineTransformPresentationModel& transform,
                                             const model::IPrintSettingAccessor* printSetting,
                                             const IRotate90AnglePreviewCalculator& calculator);
    // A solid line, then a dashed one over it, between the same points.
    static LineDrawList createFrameLineDrawItems(const common::PointValue<double>& start,
                                                 const common::PointValue<double>& end,
                                                 uint32_t thickness,
                                                 const RgbaColorPresentationModel& solidColor,
                                                 int32_t solidZ,
                                                 const RgbaColorPresentationModel& dashColor,
                                                 int32_t dashZ, double dashLength, double dashGap);
};

} // namespace qmk::view_model

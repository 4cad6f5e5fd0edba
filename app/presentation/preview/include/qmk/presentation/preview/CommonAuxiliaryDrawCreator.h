// The building blocks of the drawings that exist only on screen, in view
// points: one framed rectangle, the eight resize knobs around a rectangle,
// the paper sheet, the roll paper and the part of the sheet the roll does not
// cover, and the veil over what cannot be printed. Model rectangles are in
// 1/100 mm and mapped with the paper-to-view transform given. Colours below
// are (red, green, blue, alpha).
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {
class PointDouble;
class RectDouble;
class RollPaperInfo;
} // namespace qmk::model

namespace qmk::view_model {

class AffineTransformPresentationModel;
class RectDoublePresentationModel;
class RectDrawDoublePresentationModel;
class RgbaColorPresentationModel;

class CommonAuxiliaryDrawCreator {
public:
    using RectDrawList = std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>;
    using ColorPtr = std::shared_ptr<RgbaColorPresentationModel>;

    // The rectangle unchanged, stroke thickness 1, z 4000.
    static std::shared_ptr<RectDrawDoublePresentationModel>
    createAuxiliaryRectDraw(const model::RectDouble& rect, ColorPtr stroke, ColorPtr fill);
    // Eight 5 × 5 knobs on the knob points, z zBase + 4001 to zBase + 4008.
    static RectDrawList createResizeKnob(const model::RectDouble& rect, const ColorPtr& stroke,
                                         const ColorPtr& fill, int32_t zBase);
    // Top-left, top centre, left centre, top-right, bottom-left, bottom
    // centre, right centre, bottom-right.
    static std::vector<model::PointDouble> createKnobPoints(const model::RectDouble& rect);
    static std::shared_ptr<RectDoublePresentationModel>
    createKnobRect(const model::PointDouble& centre, double width, double height);
    // Black outline, no fill, z 6.
    static std::shared_ptr<RectDrawDoublePresentationModel>
    createPaperRingForRollpaperPreview(const common::RectValue<double>& rect);
    // The paper with the roll's width, opaque white, z 0.
    static std::shared_ptr<RectDrawDoublePresentationModel>
    createRollpaperRect(const common::RectValue<int32_t>& paper, uint32_t rollWidth,
                        const AffineTransformPresentationModel& transform);
    // The whole sheet half-transparent (black on a black background, else
    // white), z 0.
    static std::shared_ptr<RectDrawDoublePresentationModel>
    createPaperOutRect(const common::RectValue<int32_t>& paper, bool blackBackground,
                       const AffineTransformPresentationModel& transform);
    // Opaque white, no stroke thickness, z 4.
    static std::shared_ptr<RectDrawDoublePresentationModel>
    getPaperRectDraw(const common::RectValue<int32_t>& paper,
                     const AffineTransformPresentationModel& transform);
    // In the roll-paper preview with a roll: the outline of the sheet, then
    // the sheet outside a narrower roll or the roll of at least the paper's
    // width. Empty otherwise.
    static RectDrawList getRollPaperDrawContents(const common::RectValue<int32_t>& paper,
                                                 const std::shared_ptr<model::RollPaperInfo>& roll,
                                                 const AffineTransformPresentationModel& transform,
                                                 PreviewTypeID previewType, bool blackBackground);
    // The sheet (narrowed to a narrower roll in the roll-paper preview) and,
    // with the veil, the veil over it that leaves out the printable area,
    // narrowed by the same amount.
    static RectDrawList getDrawAreaContents(const common::RectValue<int32_t>& paper,
                                            const common::RectValue<int32_t>& printable,
                                            PreviewTypeID previewType,
                                            const std::shared_ptr<model::RollPaperInfo>& roll,
                                            bool veil, bool blackBackground,
                                            const AffineTransformPresentationModel& transform);
};

} // namespace qmk::view_model

// Places the image under a frame set: the image scale (points per image
// pixel) and the image pixel at the frame set's centre, their defaults and
// limits, and the image rectangles each frame prints. Frame-set sizes are in
// 1/100 mm; a rotation of 1 or 3 quarter turns exchanges their sides.
// Members that write through out-pointers do nothing when one is null.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/image/GWImageInfo.h"

namespace qmk::model {

class GWFrameSetCalc {
public:
    // The first scale from s0, grown step by step, at which the frame set
    // lies wholly on the image around the centre; s0 for a tiny image or a
    // centre on the image's edge.
    static double validate(const GWImageInfo& image, const Size100mm& orientedSize, double scale,
                           const Point& center);
    // s + n x s / 1000, with a larger multiple while that still equals s.
    static double adjustImageScale(double scale, int32_t n);
    static void calcDefaultFrameSetPosition(const GWImageInfo& image, const Size100mm& frameSet,
                                            int32_t rotate, double* scale, Point* center);
    // The image just covers the frame set, centred.
    static void calcDefaultFrameSetPositionProc(const GWImageInfo& image, const Size100mm& frameSet,
                                                int32_t rotate, double* scale, Point* center);
    // Keeps the centre and raises the scale so the frame set stays on the
    // image, at most ten times the covering scale unless validate needs more.
    static void adjustFrameSetPosition(const GWImageInfo& image, const Size100mm& frameSet,
                                       int32_t rotate, double* scale, const Point& center);
    static void calcImageScale(const GWImageInfo& image, const Size100mm& frameSet, int32_t rotate,
                               double horizontal, double vertical, double* scale,
                               const Point& center);
    // The fractions of the image's width and height the frame set covers.
    static void calcTrimingScale(const GWImageInfo& image, const Size100mm& frameSet, double scale,
                                 int32_t rotate, double* horizontal, double* vertical);
    // The part of the image (pixels) under the whole frame set.
    static void calcWholeRect(double scale, const Point& center, const Size100mm& frameSet,
                              int32_t rotate, Rect* out);
    // The rectangle turned by quarter turns within a container.
    static void calcRotateFrameRect(const Rect& rect, const Size& container, int32_t rotate,
                                    Rect* out);
    // The image rectangles (pixels) of one frame: its front face, the face
    // with its sides (grown only for the image and blur effects) and the side
    // length.
    static void calcSrcRect(double scale, const Point& center, const Size100mm& frameSet,
                            const Size100mm& frameOuter, const Rect& frameRect, int32_t rotate,
                            GWFrameSideEffectType effect, Rect* front, Rect* withSides,
                            int32_t* side);

    // A length in 1/100 mm as points.
    static double toPoints(double length100mm) { return length100mm / 100.0 / 25.4 * 72.0; }
};

} // namespace qmk::model

// Turns the registration marks into line draws around each slot's image, or
// around one rectangle: corner marks of the current style, centre marks and
// inner-corner marks, in that order, each line with its own z-index. No
// line is clipped to the paper. Static only; runs on the main thread for
// the preview and on the print thread for a page.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/printjob/LineDraw.h"
#include "qmk/printjob/RegistrationMarks.h"

#include <memory>
#include <vector>

namespace qmk::model {

class RegistrationMarksDrawContentsCreator {
public:
    using Lines = std::vector<std::shared_ptr<LineDraw>>;

    // The marks of every slot's image rectangle, slot after slot; slots
    // without image, whose image the root lacks or, with printTargetsOnly,
    // that are not printed get none.
    static Lines getRegistrationMarksDrawContents(bool printTargetsOnly, const ImageSlotList& slots,
                                                  const IImageRootAccessor& imageRoot,
                                                  const std::shared_ptr<RegistrationMarks>& marks,
                                                  int zIndex,
                                                  const std::shared_ptr<RgbaColor>& color,
                                                  unsigned thickness);
    // The marks of one rectangle; empty without marks in use.
    static Lines getRegistrationMarksDrawContents(const Rect& rect,
                                                  const std::shared_ptr<RegistrationMarks>& marks,
                                                  int zIndex,
                                                  const std::shared_ptr<RgbaColor>& color,
                                                  unsigned thickness);
    static Lines getRegistrationMarksDrawContentsCore(
        const Rect& rect, const std::shared_ptr<RegistrationMarks>& marks, int zIndex,
        const std::shared_ptr<RgbaColor>& color, unsigned thickness);

    static Lines createJapaneseStyleCornerMarks(const Rect& rect, int offset, int length, int bleed,
                                                int zIndex, const std::shared_ptr<RgbaColor>& color,
                                                unsigned thickness);
    // Both Western styles; they differ in the bleed.
    static Lines createWestrnStyle1CornerMarks(const Rect& rect, int offset, int length, int bleed,
                                               int zIndex, const std::shared_ptr<RgbaColor>& color,
                                               unsigned thickness);
    static Lines createCenterMarks(const Rect& rect, int offset, int length, int zIndex,
                                   const std::shared_ptr<RgbaColor>& color, unsigned thickness);
    static Lines createInnerCornerMarks(const Rect& rect, int offset, int length, int bleed,
                                        int zIndex, const std::shared_ptr<RgbaColor>& color,
                                        unsigned thickness);
    // From origin + (dx1 + dx2, dy1 + dy2) to that start + (lengthX, lengthY).
    static std::shared_ptr<LineDraw> createMarkLine(const std::shared_ptr<Point>& origin, int dx1,
                                                    int dy1, int dx2, int dy2, int lengthX,
                                                    int lengthY, int zIndex,
                                                    const std::shared_ptr<RgbaColor>& color,
                                                    unsigned thickness);
};

} // namespace qmk::model

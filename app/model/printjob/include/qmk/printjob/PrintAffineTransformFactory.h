// The transform of a printed page from the paper (1/100 mm, y down) to the
// units of the print context: one scale that fits the paper (or, borderless,
// the print area) into the context, and for borderless printing the shift
// by the margins that lie beyond the paper.
#pragma once

#include "qmk/common/AffineTransform.h"
#include "qmk/common/MarginDouble.h"
#include "qmk/common/Size.h"
#include "qmk/common/SizeDouble.h"

namespace qmk::model {

class PrintAffineTransformFactory {
public:
    // (x, y) maps to (s·x + |margin left|, s·y + |margin top|) when
    // borderless, else to (s·x, s·y); s from createPreviewScale of the print
    // area (borderless) or the paper.
    static common::AffineTransform createTransform(const Size& paperSize, const Size& printAreaSize,
                                                   const SizeDouble& contextSize, bool borderless,
                                                   const MarginDouble& margin);
    // Context units per 1/100 mm for the size fitted into the context; 0 for
    // a size with a zero side.
    static double createPreviewScale(const Size& size, const SizeDouble& contextSize);
};

} // namespace qmk::model

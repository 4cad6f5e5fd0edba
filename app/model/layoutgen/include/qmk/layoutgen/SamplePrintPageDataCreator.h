// Turns a pattern print layout record and the pattern choices into the frames
// of the page: an image cell per variation with its label, then five
// description boxes. Lengths in 1/100 mm on the record's paper.
#pragma once

#include "qmk/layoutgen/PatternPrintDefinitions.h"
#include "qmk/layoutgen/PreviewSlotFrameData.h"
#include "qmk/layoutgen/SamplePrintLayoutData.h"

#include <vector>

namespace qmk::model {

class SamplePrintPageDataCreator {
public:
    // monoXY: monochrome toning is possible. Throws std::invalid_argument for
    // a text rotate type other than 1 or 2 when there is a cell.
    static std::vector<PreviewSlotFrameData> create(const SamplePrintLayoutData& layout,
                                                    PatternPrintPatternSizeID patternSize,
                                                    PatternPrintCorrectionTypeID type,
                                                    PatternPrintColorBalanceTypeID colorBalanceType,
                                                    bool monoXY);
    static PreviewSlotFrameData createTextBoxFrameData(const Rect& rect, SlotIndex index,
                                                       SlotRotate rotate,
                                                       TextSlotAlignments alignments,
                                                       double fontSize);
    static void getSlotSize(const SamplePrintLayoutData& layout, int* width, int* height);
    static int getImageRotateType(const SamplePrintLayoutData& layout, int i, int j);

private:
    static std::vector<PreviewSlotFrameData>
    doCreate(const SamplePrintLayoutData& layout, PatternPrintPatternSizeID patternSize,
             PatternPrintCorrectionTypeID type, PatternPrintColorBalanceTypeID colorBalanceType,
             bool monoXY);
};

} // namespace qmk::model

// The size rules of the print settings: which paper sizes the current paper
// source takes (the custom size ranges per input bin) and which can be slot
// sizes, the user's custom sizes with their new ids and the name rule, and
// the geometry of the current paper. Lengths in 1/100 mm.
#pragma once

#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class PaperSizeData;
class PaperSizeInfo;
class PrintSettingPaperSourceEditor;
class Range;
class Rect;
class Size;

class PrintSettingCustomSizeEditor {
public:
    using PaperSizes = std::vector<std::shared_ptr<PaperSizeData>>;

    // Both outlive the editor.
    PrintSettingCustomSizeEditor(PrintSettingContext& context,
                                 const PrintSettingPaperSourceEditor& paperSources)
        : context_(context)
        , paperSources_(paperSources) {}

    // ---- size rules
    // Within the ranges of the current input bin, bounds included; false
    // without a current bin, without ranges for it or without a size.
    bool canSelectPaperSize(const PaperSizeData& paper) const;
    bool canSelectSlotPaperSize(const PaperSizeData& paper) const;
    // The layout's slot size limits; without roll paper the largest is the
    // custom size maximum.
    std::pair<Range, Range> slotCustomPaperSizeRanges_100mm() const;
    // Copies of the two ranges; 0 to 0 twice when either is missing.
    std::pair<Range, Range> customPaperSizeRanges_100mm() const;
    // 0 x 0 when either range is missing.
    Size customPaperSizeMax_100mm() const;
    void setCustomPaperSizeLimits_100mm(const CustomPaperSizeLimits& limits);

    // ---- custom paper sizes
    PaperSizes cloneAllCustomPaperSizes() const;
    // Has the manager store the sizes; currentChanged (may be null) tells
    // whether the current paper size came, went or changed. 0 without a
    // manager.
    MQTResult updateCustomPaperSizes(const PaperSizes& sizes, bool* currentChanged);
    std::string generateCustomPaperSizeID();
    // Every name without a backslash, the empty one included.
    bool checkIsValidCustomPaperSizeName(const std::string& name) const;

    // ---- paper geometry
    PaperSizeInfo currentPaperSizeInfo() const;
    PaperSizeInfo currentLayoutPaperSizeInfo() const;
    Size paperRectSize_100mm() const;
    Rect printableRect_100mm() const;
    // At (0, 0) with the paper's size; empty without a paper.
    Rect paperRect_100mm() const;

private:
    PrintSettingContext& context_;
    const PrintSettingPaperSourceEditor& paperSources_;
};

} // namespace qmk::model

// The size rules, custom sizes and paper geometry of the print settings.
#include "qmk/printsettings/PrintSettingCustomSizeEditor.h"

#include "qmk/layout/LayoutCalc.h"
#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/PrintSettingPaperSourceEditor.h"

namespace qmk::model {

// Decides which paper sizes may be chosen, keeps the custom sizes and turns the stored paper
// geometry into plain values. It reads the properties through the shared context and leaves
// storing custom sizes to the manager. The limits for ordinary papers are kept in the context per
// input bin, while those for layout slots are worked out on each call. Where a property is
// missing, the size, rectangle and custom range queries answer with zero or default values instead
// of null.
bool PrintSettingCustomSizeEditor::canSelectPaperSize(const PaperSizeData& paper) const {
    auto bin = paperSources_.getCurrentInputBin();
    if (!bin) {
        return false;
    }
    auto limits = context_.customPaperSizeLimits.find(bin->getId());
    // A bin without an entry refuses every paper, so the limits have to be set before any paper
    // can be selected.
    if (limits == context_.customPaperSizeLimits.end()) {
        return false;
    }
    return paper.checkSize(limits->second.first, limits->second.second);
}

// Unlike canSelectPaperSize, this looks neither at the current input bin nor at the stored limits.
bool PrintSettingCustomSizeEditor::canSelectSlotPaperSize(const PaperSizeData& paper) const {
    const auto ranges = slotCustomPaperSizeRanges_100mm();
    return paper.checkSize(ranges.first, ranges.second);
}

std::pair<Range, Range> PrintSettingCustomSizeEditor::slotCustomPaperSizeRanges_100mm() const {
    const Size min = LayoutCalc::getMinSlotSize_100mm();
    Size max = LayoutCalc::getMaxSlotSize_100mm();
    // Without roll paper the printer's largest custom size replaces the layout's largest slot.
    // With a smallest slot of 1000 by 1000 and a printer maximum of 21000 by 29700, the ranges
    // become 1000 to 21000 and 1000 to 29700.
    if (!context_.properties->getHasRollPaper()) {
        max = customPaperSizeMax_100mm();
    }
    return {Range(min.getWidth(), max.getWidth()), Range(min.getHeight(), max.getHeight())};
}

std::pair<Range, Range> PrintSettingCustomSizeEditor::customPaperSizeRanges_100mm() const {
    auto width = context_.properties->getCustomPaperSizeWidthRange_100mm();
    auto height = context_.properties->getCustomPaperSizeHeightRange_100mm();
    // Both ranges must be present; if one is missing, both come back as 0 to 0, so a caller never
    // gets one real range beside an empty one.
    if (!width || !height) {
        return {Range(0, 0), Range(0, 0)};
    }
    return {Range(width->getMin(), width->getMax()), Range(height->getMin(), height->getMax())};
}

Size PrintSettingCustomSizeEditor::customPaperSizeMax_100mm() const {
    auto width = context_.properties->getCustomPaperSizeWidthRange_100mm();
    auto height = context_.properties->getCustomPaperSizeHeightRange_100mm();
    if (!width || !height) {
        return Size(0, 0);
    }
    return Size(width->getMax(), height->getMax());
}

// The map is replaced, not merged: bins absent from the new limits lose their old ones.
void PrintSettingCustomSizeEditor::setCustomPaperSizeLimits_100mm(
    const CustomPaperSizeLimits& limits) {
    context_.customPaperSizeLimits = limits;
}

// Gives the caller copies to edit without touching the stored sizes. Null entries are left out, so
// positions in the result need not match those in the stored list.
PrintSettingCustomSizeEditor::PaperSizes
PrintSettingCustomSizeEditor::cloneAllCustomPaperSizes() const {
    PaperSizes copies;
    for (const auto& size : context_.properties->getAllCustomPaperSizes()) {
        if (size) {
            copies.push_back(PaperSizeData::create(*size));
        }
    }
    return copies;
}

MQTResult PrintSettingCustomSizeEditor::updateCustomPaperSizes(const PaperSizes& sizes,
                                                               bool* currentChanged) {
    if (!context_.manager) {
        return MQTResult::Success;
    }
    // A copy is taken because the manager may alter the current paper object in place; a kept
    // pointer would then be compared with itself and show no change.
    std::shared_ptr<PaperSizeData> before;
    if (currentChanged) {
        if (auto current = context_.properties->getCurrentPaperSize()) {
            before = PaperSizeData::create(*current);
        }
    }
    const bool stored = context_.manager->updateCustomPaperSizes(*context_.model, sizes);
    if (currentChanged) {
        auto now = context_.properties->getCurrentPaperSize();
        // Two missing papers count as unchanged and one missing paper as changed. If both exist,
        // their values are compared, so a new object with equal contents is no change.
        if (!before) {
            *currentChanged = static_cast<bool>(now);
        } else if (!now) {
            *currentChanged = true;
        } else {
            *currentChanged = *before != *now;
        }
    }
    // A false from the manager is split by looking at the model. The lists hold shared pointers,
    // so they match only if the model now holds the same objects that were passed in, in the same
    // order; equal sizes in other objects give Nothing.
    if (stored) {
        return MQTResult::Success;
    }
    // Taken but not written: in use for this run only.
    return context_.model->getAllCustomPaperSizes() == sizes ? MQTResult::CustomPaperSizesNotSaved
                                                             : MQTResult::Nothing;
}

std::string PrintSettingCustomSizeEditor::generateCustomPaperSizeID() {
    return context_.customPaperSizeIdGenerator.generateID();
}

// The backslash is the one character refused. Length, emptiness and names already in use are not
// looked at, so an empty name passes.
bool PrintSettingCustomSizeEditor::checkIsValidCustomPaperSizeName(const std::string& name) const {
    return name.find('\\') == std::string::npos;
}

// The two locals keep the size and the rectangle alive while create reads them through raw
// pointers. The result is returned by value and doesn't depend on them.
PaperSizeInfo PrintSettingCustomSizeEditor::currentPaperSizeInfo() const {
    auto size = context_.properties->getPaperRectSize_100mm();
    auto printable = context_.properties->getPrintableRect_100mm();
    return *PaperSizeInfo::create(size.get(), printable.get());
}

PaperSizeInfo PrintSettingCustomSizeEditor::currentLayoutPaperSizeInfo() const {
    auto size = context_.properties->getLayoutPaperRectSize_100mm();
    auto printable = context_.properties->getLayoutPrintableRect_100mm();
    return *PaperSizeInfo::create(size.get(), printable.get());
}

Size PrintSettingCustomSizeEditor::paperRectSize_100mm() const {
    auto size = context_.properties->getPaperRectSize_100mm();
    return size ? Size(*size) : Size(0, 0);
}

Rect PrintSettingCustomSizeEditor::printableRect_100mm() const {
    auto rect = context_.properties->getPrintableRect_100mm();
    return rect ? Rect(*rect) : Rect();
}

// Built from the size alone, with its origin at 0, 0: a paper of 21000 by 29700 gives a rectangle
// that starts at 0, 0 and has that width and height.
Rect PrintSettingCustomSizeEditor::paperRect_100mm() const {
    auto size = context_.properties->getPaperRectSize_100mm();
    return size ? Rect(0, 0, size->getWidth(), size->getHeight()) : Rect();
}

} // namespace qmk::model

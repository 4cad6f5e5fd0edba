// How services change the print settings beyond a single printer-library
// setting: the printer change, the paper size histories and the current
// paper size, the nesting roll size, the CRP and DRP choices.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class PaperSizeData;
class Size100mm;

class IPrintSettingModifier {
public:
    virtual ~IPrintSettingModifier() = default;

    // Leaves gallery wrap and nesting before the printer changes.
    virtual void prepareForChangingCurrentPrinter() = 0;
    // Makes the printer's default paper size current; 0 without a manager.
    virtual MQTResult currentPaperSizeToDefault() = 0;
    virtual MQTResult applyNestingRollPaperSize(const Size100mm& size) = 0;
    // Switches the layout modes on again against the new printer.
    virtual void updateAfterCurrentPrinterChange() = 0;
    // Records the paper size at that index of the paper size list as the most
    // recent one and makes it current; nothing for an index outside the list.
    virtual void addSelectHistoryPaperSizeIdsAtIndex(int32_t index) = 0;
    virtual void addSelectHistorySlotSizeIds(const std::string& id) = 0;
    // Stores a loaded history unchanged; nothing is recomputed.
    virtual void applySelectHistoryIds(const std::vector<std::string>& ids, bool paperSize) = 0;
    // The index of that very entry (not of an equal one); -1 when none.
    virtual int32_t getIndexOfPaperSize(const std::shared_ptr<PaperSizeData>& size) const = 0;
    // changed (may be null) tells whether the current paper size id changed.
    virtual MQTResult changeCurrentPaperSizeIndex(int32_t index, bool* changed) = 0;
    // Store and announce the choice even when it is the stored one.
    virtual void changeUsingCrpState(SelectionStateID state) = 0;
    virtual void changeUsingDrpState(SelectionStateID state) = 0;
};

} // namespace qmk::model

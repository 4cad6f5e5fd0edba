// The print settings' size rules, the user's custom paper sizes and the
// geometry of the current paper; done by its PrintSettingCustomSizeEditor.
#pragma once

#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintSettingCommandHost.h"
#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class PaperSizeData;
class PaperSizeInfo;
class PrintSettingCustomSizeEditor;
class Range;
class Rect;
class Size;

class PrintSettingCustomSizeCommands : public virtual IPrintSettingAccessor {
public:
    // Both outlive the commands; the editor may be built after them.
    PrintSettingCustomSizeCommands(IPrintSettingCommandHost& host,
                                   PrintSettingCustomSizeEditor& customSizes)
        : host_(host)
        , customSizes_(customSizes) {}

    // ---- size rules
    bool canSelectPaperSize(const PaperSizeData& paper) const override;
    bool canSelectSlotPaperSize(const PaperSizeData& paper) const override;
    std::pair<Range, Range> customPaperSizeRanges_100mm() const override;
    std::pair<Range, Range> slotCustomPaperSizeRanges_100mm() const override;
    Size customPaperSizeMax_100mm() const override;
    void setCustomPaperSizeLimits_100mm(const CustomPaperSizeLimits& limits);

    // ---- custom paper sizes
    std::vector<std::shared_ptr<PaperSizeData>> cloneAllCustomPaperSizes() const override;
    // currentChanged (may be null) tells whether the current paper size came,
    // went or changed; 0 without a manager.
    MQTResult updateCustomPaperSizes(const std::vector<std::shared_ptr<PaperSizeData>>& sizes,
                                     bool* currentChanged);
    std::string generateCustomPaperSizeID() override;
    bool checkIsValidCustomPaperSizeName(const std::string& name) const override;

    // ---- paper geometry
    PaperSizeInfo currentPaperSizeInfo() const override;
    PaperSizeInfo currentLayoutPaperSizeInfo() const override;
    Size paperRectSize_100mm() const override;
    Rect printableRect_100mm() const override;
    Rect paperRect_100mm() const override;

private:
    IPrintSettingCommandHost& host_;
    PrintSettingCustomSizeEditor& customSizes_;
};

} // namespace qmk::model

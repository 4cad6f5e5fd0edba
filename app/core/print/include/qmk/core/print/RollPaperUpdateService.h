// Changes the current printer's roll paper (by index or as a roll paper
// option) and, in the nesting category, fits the print setting's paper to
// the nesting layout on the roll: the one place where the roll paper size
// is brought into line with a nesting layout.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/printsettings/RollPaperOption.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class ILayoutSettingModifier;
class IPrintSettingAccessor;
class IPrintSettingModifier;
class IPrinterModifier;
} // namespace qmk::model

namespace qmk::service {

// The caller's slot service (from the same container) re-arranges the slots;
// with none the slots stay where they are.
class LayoutSlotModifyService;

class RollPaperUpdateService {
public:
    RollPaperUpdateService(model::IModelRelationManager& relationManager,
                           model::IPrinterModifier& printer,
                           const model::IPrintSettingAccessor& printSettingAccessor,
                           model::IPrintSettingModifier& printSettingModifier,
                           const model::ILayoutCategoryAccessor& layoutCategory,
                           const model::ILayoutAccessor& layout,
                           model::ILayoutSettingModifier& layoutSetting)
        : relationManager_(relationManager)
        , printer_(printer)
        , printSettingAccessor_(printSettingAccessor)
        , printSettingModifier_(printSettingModifier)
        , layoutCategory_(layoutCategory)
        , layout_(layout)
        , layoutSetting_(layoutSetting) {}

    // How the nesting paper follows the roll width: the preview's or the
    // print's calculator, the slots re-arranged (in their order or
    // reordered), inside its own model operation or the caller's, the layout
    // synchronised with the print setting afterwards.
    struct NestingRollFit {
        bool preview = true;
        bool arrange = true;
        bool reorder = true;
        bool ownTransaction = true;
        bool synchronize = true;
    };

    // True when the printer took the roll and the nesting paper followed.
    bool changeCurrentRollPaperIndex(int32_t index, LayoutSlotModifyService* slots);
    bool changeRollPaperOption(const std::shared_ptr<model::RollPaperOption>& option,
                               LayoutSlotModifyService* slots, bool rollWidthChanged);
    // Outside the nesting category true at once, nothing changed. Otherwise
    // the paper for the roll width as the layout computes it (the preview's
    // or the print's calculator), then the layout synchronised and the
    // slots re-arranged as asked; inside its own model operation or the
    // caller's. False when the print setting refused the size.
    bool applyNestingRollPaperSize(LayoutSlotModifyService* slots, const NestingRollFit& fit);
    void afterRollPaperOptionChanged(LayoutSlotModifyService* slots, bool rollWidthChanged);
    // The current print setting's roll width (1/100 mm).
    int32_t currentRollPaperWidth() const;

private:
    MQTResult fitNestingPaper(LayoutSlotModifyService* slots, const NestingRollFit& fit);

    model::IModelRelationManager& relationManager_;
    model::IPrinterModifier& printer_;
    const model::IPrintSettingAccessor& printSettingAccessor_;
    model::IPrintSettingModifier& printSettingModifier_;
    const model::ILayoutCategoryAccessor& layoutCategory_;
    const model::ILayoutAccessor& layout_;
    model::ILayoutSettingModifier& layoutSetting_;
};

} // namespace qmk::service

// Switches borderless printing: on roll paper in the printer model, on cut
// sheets in the layout.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

namespace qmk::model {
// Declarations are enough here because the class only stores references; code that calls through
// these interfaces has to include their headers.
class ILayoutCategoryAccessor;
class ILayoutModifier;
class IPrintSettingAccessor;
class IPrinterModifier;
} // namespace qmk::model

namespace qmk::service {

// Owns none of the models it works on: all five members are references, so each model must outlive
// the service, and a copy works on the same models.
class BorderlessPrintSettingUpdateService {
public:
    BorderlessPrintSettingUpdateService(model::IModelRelationManager& relationManager,
                                        const model::IPrintSettingAccessor& printSetting,
                                        model::IPrinterModifier& printer,
                                        model::ILayoutModifier& layout,
                                        const model::ILayoutCategoryAccessor& layoutCategory)
        : relationManager_(relationManager)
        , printSetting_(printSetting)
        , printer_(printer)
        , layout_(layout)
        , layoutCategory_(layoutCategory) {}

    // One model operation.
    void changeIsBorderlessPrint(bool borderless);

private:
    model::IModelRelationManager& relationManager_;
    // Read through a const reference, so a switch can't be written here; it has to go through one
    // of the two modifiers below.
    const model::IPrintSettingAccessor& printSetting_;
    model::IPrinterModifier& printer_;
    model::ILayoutModifier& layout_;
    [[maybe_unused]] const model::ILayoutCategoryAccessor& layoutCategory_;
};

} // namespace qmk::service

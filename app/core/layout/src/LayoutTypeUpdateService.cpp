#include "qmk/core/layout/LayoutTypeUpdateService.h"

#include "qmk/layout/ILayoutTypeModifier.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/printsettings/IPrinterModifier.h"

namespace qmk::service {

LayoutTypeUpdateService::LayoutTypeUpdateService(model::IModelRelationManager& relationManager,
                                                 model::ILayoutTypeModifier& layout,
                                                 model::IPrinterModifier& printer)
    : relationManager_(relationManager)
    , layout_(layout)
    , printer_(printer) {}

MQTResult
LayoutTypeUpdateService::changeCurrentLayoutType(const std::shared_ptr<model::LayoutTypeInfo>& type,
                                                 bool apply, bool addPages) {
    return relationManager_.operateModel([&] {
        if (addPages) {
            return layout_.addSelectedLayoutType(
                type, [this] { printer_.updatePrintSettingAfterLayoutChange(); });
        }
        return layout_.changeCurrentLayoutType(type, apply) ? MQTResult::Success
                                                            : MQTResult::Nothing;
    });
}

void LayoutTypeUpdateService::changeIndexLayout(uint32_t rows, uint32_t columns, bool flag,
                                                bool addPages) {
    relationManager_.operateModel([&] {
        if (addPages) {
            return layout_.addIndexLayout(rows, columns, flag);
        }
        layout_.changeIndexLayout(rows, columns, flag);
        return MQTResult::Success;
    });
}

bool LayoutTypeUpdateService::canAddPageLayout(
    const std::shared_ptr<model::LayoutTypeInfo>& type) const {
    return relationManager_.operateModel([&] {
        return layout_.canAddPageLayout(type) ? MQTResult::Success : MQTResult::Nothing;
    }) == MQTResult::Success;
}

} // namespace qmk::service

// Applies a layout type (preset, registered or index layout) to the current
// page, or adds pages laid out with it; the print settings follow.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class ILayoutTypeModifier;
class IPrinterModifier;
class LayoutTypeInfo;
} // namespace qmk::model

namespace qmk::service {

class LayoutTypeUpdateService {
public:
    // None is owned.
    LayoutTypeUpdateService(model::IModelRelationManager& relationManager,
                            model::ILayoutTypeModifier& layout, model::IPrinterModifier& printer);

    // With addPages the layout's result of adding its pages; otherwise 1
    // when a registered layout could not be set up, else 0.
    MQTResult changeCurrentLayoutType(const std::shared_ptr<model::LayoutTypeInfo>& type,
                                      bool apply, bool addPages);
    void changeIndexLayout(uint32_t rows, uint32_t columns, bool flag, bool addPages);
    bool canAddPageLayout(const std::shared_ptr<model::LayoutTypeInfo>& type) const;

private:
    model::IModelRelationManager& relationManager_;
    model::ILayoutTypeModifier& layout_;
    model::IPrinterModifier& printer_;
};

} // namespace qmk::service

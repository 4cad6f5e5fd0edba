// Changes of the layout type of the document: another layout type, pages of a
// chosen layout type, and index layouts.
#pragma once

#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {

class LayoutTypeInfo;

class ILayoutTypeModifier {
public:
    virtual ~ILayoutTypeModifier() = default;

    // With apply false the type is only recorded and the pages stay. False
    // when a registered layout cannot be set up on the printer.
    virtual bool changeCurrentLayoutType(const std::shared_ptr<LayoutTypeInfo>& type,
                                         bool apply) = 0;
    // The pages of the type go after the current page.
    virtual MQTResult addSelectedLayoutType(const std::shared_ptr<LayoutTypeInfo>& type,
                                            const LayoutCompletion& completion) = 0;
    // Replaces the current layout by an index print of the images.
    virtual void changeIndexLayout(unsigned rows, unsigned columns, bool flag) = 0;
    virtual MQTResult addIndexLayout(unsigned rows, unsigned columns, bool flag) = 0;
    virtual bool canAddPageLayout(const std::shared_ptr<LayoutTypeInfo>& type) const = 0;
};

} // namespace qmk::model

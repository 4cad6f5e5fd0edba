// Stored properties of the registered-layout editing list and its commands.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/RegisterLayoutItem.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

// Splits each editing command into a public non-virtual method and a protected virtual hook, so
// callers keep one entry point while a derived class supplies the behaviour. The hooks are empty
// here: on a plain base object the commands change nothing.
class LayoutTypeInfo;

class RegisterLayoutManagerBase : public Observable {
    QMK_MODEL_BASE(RegisterLayoutManagerBase)
    QMK_PROPERTY(std::vector<std::shared_ptr<RegisterLayoutItem>>, EditingRegisterLayoutTypes,
                 RegisterLayoutManager_EditingRegisterLayoutTypes)

public:
    void registerLayout(const std::string& name) { onRegisterLayout(name); }
    // The index reaches the hook unchecked, so the override has to deal with one outside the list.
    void deleteLayout(int index) { onDeleteLayout(index); }
    void createEditingRegisterLayoutTypes(
        const std::vector<std::shared_ptr<LayoutTypeInfo>>& layoutTypes) {
        onCreateEditingRegisterLayoutTypes(layoutTypes);
    }

protected:
    virtual void onRegisterLayout(const std::string&) {}
    virtual void onDeleteLayout(int) {}
    virtual void
    onCreateEditingRegisterLayoutTypes(const std::vector<std::shared_ptr<LayoutTypeInfo>>&) {}
};

} // namespace qmk::model

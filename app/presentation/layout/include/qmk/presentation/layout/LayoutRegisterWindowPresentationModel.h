// The layout register window: the user registers the current page's layout
// under a name of his own and deletes layouts registered earlier, on a
// working list the window's own manager holds. A name is refused when it is
// blank once trimmed (36), already in the list (37, case-sensitive) or when
// the list is full (35), checked in that order. The layouts in use cannot be
// deleted. After it closed the owner reads the success flag (whether the
// list changed) and the edited list. With an apply, OK hands a changed list
// to it before the window closes: a result other than success (a full disk)
// is shown and the window stays open with its list.
#pragma once

#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModelBase.h"

#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qmk::model {
class LayoutTypeInfo;
} // namespace qmk::model

namespace qmk::view_model {

class LayoutRegisterWindowPresentationModel : public LayoutRegisterWindowPresentationModelBase {
public:
    using LayoutTypes = std::vector<std::shared_ptr<model::LayoutTypeInfo>>;
    using LayoutRegisterWindowPresentationModelBase::LayoutRegisterWindowPresentationModelBase;

    // Its parent is the owner's window; the manager is made and bound.
    static std::shared_ptr<LayoutRegisterWindowPresentationModel>
    create(VisualPresentationModel* owner);
    static std::shared_ptr<LayoutRegisterWindowPresentationModel>
    create(VisualPresentationModel* owner, const LayoutTypes& registeredLayouts,
           LayoutTypes inUseLayouts);

    void initialize() override;

    using Apply = std::function<MQTResult(const Items& items)>;
    void setApply(Apply apply) { apply_ = std::move(apply); }

    bool getIsSettingSuccess() const { return isSettingSuccess_; }
    Items getEditedRegisterLayoutTypes() const;
    void updateIsDeleteEnable();

protected:
    bool onWindowClose() override;
    void onEditingRegisterLayoutItemsChanged() override;
    void onRegisterlayoutNameChanged() override;
    void onDeleteLayoutIndexChanged() override;
    void onRegisterLayout(const std::string& name) override;
    // Removes the row from the working list; the index is not checked here.
    void onDeleteLayout(int32_t index) override;
    void onCancel() override;
    void onOk() override;
    std::vector<std::string> convertEditingRegisterLayoutItems(const Items& items) const override;

private:
    LayoutTypes inUseLayouts_;
    int32_t openingCount_ = -1;
    bool isSettingSuccess_ = true;
    Apply apply_;
};

} // namespace qmk::view_model

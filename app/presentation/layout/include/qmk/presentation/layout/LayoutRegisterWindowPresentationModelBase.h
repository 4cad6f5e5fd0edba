// The generated part of the layout register window: the working list of the
// register-layout manager it binds, the name field, the selected row and the
// enable states of Register and Delete, with the four commands.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class RegisterLayoutItem;
class RegisterLayoutManager;
} // namespace qmk::model

namespace qmk::view_model {

class LayoutRegisterWindowPresentationModelBase : public WindowPresentationModel,
                                                  public model::Observer {
    QMK_PM_CLASS(LayoutRegisterWindowPresentationModelBase, "LayoutRegisterWindowPresentationModel")
    QMK_PM_PROPERTY(std::vector<std::string>, EditingRegisterLayoutItems)
    QMK_PM_PROPERTY(std::string, RegisterlayoutName)
    QMK_PM_FROM_VIEW_MODEL(RegisterlayoutName)
    QMK_PM_PROPERTY(int32_t, DeleteLayoutIndex, 0)
    QMK_PM_FROM_VIEW_MODEL(DeleteLayoutIndex)
    QMK_PM_PROPERTY(bool, IsDeleteEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsDeleteEnable)
    QMK_PM_PROPERTY(bool, IsRegisterEnabled, false)
    QMK_PM_FROM_VIEW_MODEL(IsRegisterEnabled)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfName, 0)

public:
    using Items = std::vector<std::shared_ptr<model::RegisterLayoutItem>>;

    explicit LayoutRegisterWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    std::shared_ptr<model::RegisterLayoutManager> getRegisterLayoutManager() const {
        return manager_;
    }
    // Binds the manager and shows the names of its working list.
    void setRegisterLayoutManager(const std::shared_ptr<model::RegisterLayoutManager>& manager);

    // The commands of the user interface.
    void registerLayout(const std::string& name) { onRegisterLayout(name); }
    void deleteLayout(int32_t index) { onDeleteLayout(index); }
    void cancel() { onCancel(); }
    void ok() { onOk(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onRegisterLayoutManagerChanged() {}
    virtual void onRegisterLayout(const std::string&) {}
    // Removes the row from the working list; the index is not checked here.
    virtual void onDeleteLayout(int32_t index);
    virtual void onCancel() {}
    virtual void onOk() {}
    virtual std::vector<std::string> convertEditingRegisterLayoutItems(const Items& items) = 0;

private:
    void showWorkingList();

    std::shared_ptr<model::RegisterLayoutManager> manager_;
    // What the manager's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model

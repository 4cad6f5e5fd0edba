// The generated part of the add-favourite window: its model (owned and
// observed), whose name, image file name, print time and comment it mirrors
// both ways, whether OK is offered, the favourite entries the new name is
// checked against and the two length limits the view applies.
#pragma once

#include "qmk/presentation/framework/DateTimePresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/userdata/AddFavoriteWindowManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class AddFavoriteSettingWindowPresentationModelBase : public WindowPresentationModel,
                                                      public model::Observer {
    QMK_PM_CLASS(AddFavoriteSettingWindowPresentationModelBase,
                 "AddFavoriteSettingWindowPresentationModel")
    QMK_PM_STORED_(std::string, Name, , )
    QMK_PM_VIEW_(Name)
    QMK_PM_STORED_(std::string, ImageFileName, , )
    QMK_PM_VIEW_(ImageFileName)
    QMK_PM_STORED_(std::shared_ptr<DateTimePresentationModel>, PrintTime, , )
    QMK_PM_VIEW_(PrintTime)
    QMK_PM_STORED_(std::string, Comment, , )
    QMK_PM_VIEW_(Comment)
    QMK_PM_PROPERTY(bool, IsOkEnabled, false)
    QMK_PM_PROPERTY_NO_VIEW(std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>,
                            CustomFavorites, )
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfName, 0)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfComment, 0)

public:
    explicit AddFavoriteSettingWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    std::shared_ptr<model::AddFavoriteWindowManager> getAddFavoriteWindowManager() const {
        return manager_;
    }
    void setAddFavoriteWindowManager(std::shared_ptr<model::AddFavoriteWindowManager> manager);
    virtual void setFromObserverAddFavoriteWindowManager(
        std::shared_ptr<model::AddFavoriteWindowManager> manager, model::Observer* originator,
        bool notifyView);
    void
    setForSelfAddFavoriteWindowManager(std::shared_ptr<model::AddFavoriteWindowManager> manager);
    void notifyForViewModelAddFavoriteWindowManagerChanged(bool notifyView);
    void notifyAddFavoriteWindowManagerChanged(model::Observer* originator);

    // The four values mirrored from the model: stored, told to the view when
    // asked, handed to the model, then the hook.
    void setName(std::string value);
    void setFromViewModelName(std::string value);
    virtual void setFromObserverName(std::string value, model::Observer* originator,
                                     bool notifyView);
    void setImageFileName(std::string value);
    virtual void setFromObserverImageFileName(std::string value, model::Observer* originator,
                                              bool notifyView);
    void setPrintTime(std::shared_ptr<DateTimePresentationModel> value);
    virtual void setFromObserverPrintTime(std::shared_ptr<DateTimePresentationModel> value,
                                          model::Observer* originator, bool notifyView);
    void setComment(std::string value);
    void setFromViewModelComment(std::string value);
    virtual void setFromObserverComment(std::string value, model::Observer* originator,
                                        bool notifyView);

    // The commands of the user interface.
    void oK() { onOK(); }
    void cancel() { onCancel(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onAddFavoriteWindowManagerChanged() {}
    virtual void onCancel() {}
    virtual void onOK() {}

private:
    std::shared_ptr<model::AddFavoriteWindowManager> manager_;
    // What the manager's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model

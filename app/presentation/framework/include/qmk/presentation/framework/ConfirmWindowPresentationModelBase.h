// The generated part of the confirm window: its texts, buttons, check box
// and radio pair, and the two button commands. It binds to no model and is
// not observable: its setters tell only the user interface and the hooks.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <string>

namespace qmk::view_model {

class ConfirmWindowPresentationModelBase : public WindowPresentationModel, public model::Observer {
    QMK_PM_CLASS(ConfirmWindowPresentationModelBase, "ConfirmWindowPresentationModel")
    QMK_PM_PROPERTY(std::string, Title)
    QMK_PM_PROPERTY(std::string, Text)
    QMK_PM_PROPERTY(std::string, FirstButtonTitle)
    QMK_PM_PROPERTY(std::string, SecondButtonTitle)
    QMK_PM_PROPERTY(std::string, CheckboxText)
    QMK_PM_PROPERTY(bool, CheckboxVisibility, false)
    QMK_PM_PROPERTY(bool, IsFirstButtonDefault, false)
    QMK_PM_PROPERTY(bool, IsSecondButtonDefault, false)
    QMK_PM_PROPERTY(bool, IsSecondButtonCancel, false)
    QMK_PM_PROPERTY(bool, IsCheckboxChecked, false)
    QMK_PM_FROM_VIEW_MODEL(IsCheckboxChecked)
    // The answer: the window was closed by the first button. Never shown.
    QMK_PM_PROPERTY_NO_VIEW(bool, IsFirstButtonClicked, false)
    QMK_PM_PROPERTY(bool, IsSecondButtonVisibility, false)
    QMK_PM_PROPERTY(bool, RadioButtonGroupVisibility, false)
    QMK_PM_PROPERTY(bool, IsSelectedFirstRadioButton, false)
    QMK_PM_FROM_VIEW_MODEL(IsSelectedFirstRadioButton)
    QMK_PM_PROPERTY(bool, IsSelectedSecondRadioButton, false)
    QMK_PM_FROM_VIEW_MODEL(IsSelectedSecondRadioButton)
    QMK_PM_PROPERTY(bool, IsEnableFirstRadioButton, false)
    QMK_PM_PROPERTY(bool, IsEnableSecondRadioButton, false)
    QMK_PM_PROPERTY(std::string, FirstRadioButtonTitle)
    QMK_PM_PROPERTY(std::string, SecondRadioButtonTitle)

public:
    explicit ConfirmWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // The commands of the user interface.
    void firstButtonClicked() { onFirstButtonClicked(); }
    void secondButtonClicked() { onSecondButtonClicked(); }

protected:
    virtual void onFirstButtonClicked() {}
    virtual void onSecondButtonClicked() {}
};

} // namespace qmk::view_model

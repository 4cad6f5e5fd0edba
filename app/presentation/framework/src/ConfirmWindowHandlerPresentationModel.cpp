#include "qmk/presentation/framework/ConfirmWindowHandlerPresentationModel.h"

namespace qmk::view_model {

namespace {
ConfirmWindowHandlerPresentationModel* instance_ = nullptr;
} // namespace

ConfirmWindowHandlerPresentationModel::ConfirmWindowHandlerPresentationModel() {
    instance_ = this;
}

ConfirmWindowHandlerPresentationModel::~ConfirmWindowHandlerPresentationModel() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

std::shared_ptr<ConfirmWindowHandlerPresentationModel>
ConfirmWindowHandlerPresentationModel::create() {
    return qmk::createInstance<ConfirmWindowHandlerPresentationModel,
                               ConfirmWindowHandlerPresentationModelBase>();
}

ConfirmWindowHandlerPresentationModel* ConfirmWindowHandlerPresentationModel::getInstance() {
    return instance_;
}

int ConfirmWindowHandlerPresentationModel::show(
    VisualPresentationModel* parent, const std::string& text, const std::string& title,
    const std::string& firstButtonTitle, const std::string& secondButtonTitle,
    const std::string& checkboxText, int defaultButton, int cancelButton, bool checkboxVisible,
    bool& checked, ConfirmToApplyRegisteredLayoutOption* option) {
    // Kept until the answers are read: closing empties the property.
    const auto window = ConfirmWindowPresentationModel::create(parent);
    window->setTitle(title);
    window->setText(text);
    window->setCheckboxText(checkboxText);
    window->setIsCheckboxChecked(checked);
    window->setCheckboxVisibility(checkboxVisible);
    window->setFirstButtonTitle(firstButtonTitle);
    if (!secondButtonTitle.empty()) {
        window->setIsSecondButtonVisibility(true);
        window->setSecondButtonTitle(secondButtonTitle);
    }
    window->setIsFirstButtonDefault(defaultButton == 1);
    window->setIsSecondButtonDefault(defaultButton == 2);
    window->setIsSecondButtonCancel(cancelButton == 2);
    if (option) {
        window->setRadioButtonGroupVisibility(true);
        window->setFirstRadioButtonTitle(option->firstRadioButtonTitle);
        window->setSecondRadioButtonTitle(option->secondRadioButtonTitle);
        window->setIsSelectedFirstRadioButton(option->isSelectedFirstRadioButton);
        window->setIsSelectedSecondRadioButton(option->isSelectedSecondRadioButton);
        window->setIsEnableFirstRadioButton(option->isEnableFirstRadioButton);
        window->setIsEnableSecondRadioButton(option->isEnableSecondRadioButton);
    }

    // The user interface runs the window modally inside the callback.
    setConfirmWindow(window);

    checked = window->getIsCheckboxChecked();
    if (option) {
        option->isSelectedFirstRadioButton = window->getIsSelectedFirstRadioButton();
        option->isSelectedSecondRadioButton = window->getIsSelectedSecondRadioButton();
    }
    return window->getIsFirstButtonClicked() ? 1 : 2;
}

} // namespace qmk::view_model

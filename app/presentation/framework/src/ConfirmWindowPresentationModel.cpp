#include "qmk/presentation/framework/ConfirmWindowPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ConfirmWindowPresentationModel>
ConfirmWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<ConfirmWindowPresentationModel, ConfirmWindowPresentationModelBase>(
        owner);
}

bool ConfirmWindowPresentationModel::onWindowClose() {
    // The close control answers like the second button and never refuses.
    setIsFirstButtonClicked(false);
    return false;
}

// The setters ignore equal values, so the two hooks stop after one exchange.
void ConfirmWindowPresentationModel::onIsSelectedFirstRadioButtonChanged() {
    setIsSelectedSecondRadioButton(!getIsSelectedFirstRadioButton());
}

void ConfirmWindowPresentationModel::onIsSelectedSecondRadioButtonChanged() {
    setIsSelectedFirstRadioButton(!getIsSelectedSecondRadioButton());
}

void ConfirmWindowPresentationModel::onFirstButtonClicked() {
    setIsFirstButtonClicked(true);
    close();
}

void ConfirmWindowPresentationModel::onSecondButtonClicked() {
    setIsFirstButtonClicked(false);
    close();
}

} // namespace qmk::view_model

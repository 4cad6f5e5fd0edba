#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PrintProgressWindowPresentationModel>
PrintProgressWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrintProgressWindowPresentationModel,
                               PrintProgressWindowPresentationModelBase>(parent);
}

std::shared_ptr<PrintProgressWindowPresentationModel>
PrintProgressWindowPresentationModel::create(VisualPresentationModel* parent, int copies,
                                             std::shared_ptr<model::PrintMediator> mediator,
                                             bool showCrpMessage) {
    auto window = create(parent);
    window->setMediator(std::move(mediator));
    window->setCopiesNumber(static_cast<uint32_t>(copies));
    window->setCopiesVisibility(copies >= 2);
    window->setCrpMessageVisibility(showCrpMessage);
    return window;
}

void PrintProgressWindowPresentationModel::print(model::ImageCacheSystemID cacheSystem,
                                                 const model::JobOutputSetting& jobOptions) {
    // Only the plain create leaves the window without a mediator; nothing
    // runs then.
    if (const auto mediator = getMediator()) {
        mediator->print(cacheSystem, jobOptions,
                        [this](MQTResult result) { printFinishedCallback(result); });
    }
}

void PrintProgressWindowPresentationModel::printFinishedCallback(MQTResult result) {
    result_ = result;
    close();
}

bool PrintProgressWindowPresentationModel::onWindowClose() {
    cancelPrint();
    return true;
}

void PrintProgressWindowPresentationModel::onStopPrint() {
    cancelPrint();
}

void PrintProgressWindowPresentationModel::cancelPrint() {
    if (const auto mediator = getMediator()) {
        mediator->cancel();
    }
}

} // namespace qmk::view_model

#include "qmk/presentation/framework/MarginLength100mmPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MarginLength100mmPresentationModel> MarginLength100mmPresentationModel::create() {
    return qmk::createInstance<MarginLength100mmPresentationModel,
                               MarginLength100mmPresentationModelBase>();
}

std::shared_ptr<MarginLength100mmPresentationModel>
MarginLength100mmPresentationModel::create(const std::shared_ptr<MarginPresentationModel>& margin) {
    auto lengths = create();
    lengths->setLeft(Length100mmPresentationModel::create(margin->getLeft()));
    lengths->setTop(Length100mmPresentationModel::create(margin->getTop()));
    lengths->setRight(Length100mmPresentationModel::create(margin->getRight()));
    lengths->setBottom(Length100mmPresentationModel::create(margin->getBottom()));
    return lengths;
}

} // namespace qmk::view_model

#include "qmk/presentation/framework/RectLength100mmPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<RectLength100mmPresentationModel> RectLength100mmPresentationModel::create() {
    return qmk::createInstance<RectLength100mmPresentationModel,
                               RectLength100mmPresentationModelBase>();
}

std::shared_ptr<RectLength100mmPresentationModel>
RectLength100mmPresentationModel::create(const std::shared_ptr<RectPresentationModel>& rect) {
    auto lengths = create();
    lengths->setLeft(Length100mmPresentationModel::create(rect->getLeft()));
    lengths->setTop(Length100mmPresentationModel::create(rect->getTop()));
    lengths->setWidth(Length100mmPresentationModel::create(rect->getWidth()));
    lengths->setHeight(Length100mmPresentationModel::create(rect->getHeight()));
    return lengths;
}

} // namespace qmk::view_model

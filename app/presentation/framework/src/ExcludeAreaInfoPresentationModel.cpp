#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ExcludeAreaInfoPresentationModel> ExcludeAreaInfoPresentationModel::create() {
    return qmk::createInstance<ExcludeAreaInfoPresentationModel,
                               ExcludeAreaInfoPresentationModelBase>();
}

std::shared_ptr<ExcludeAreaInfoPresentationModel>
ExcludeAreaInfoPresentationModel::create(const common::RectValue<double>& rect) {
    return create(std::vector<common::RectValue<double>>{rect});
}

std::shared_ptr<ExcludeAreaInfoPresentationModel>
ExcludeAreaInfoPresentationModel::create(const std::vector<common::RectValue<double>>& rects) {
    auto area = create();
    std::vector<std::shared_ptr<RectDoublePresentationModel>> made;
    made.reserve(rects.size());
    for (const auto& rect : rects) {
        made.push_back(RectDoublePresentationModel::create(rect));
    }
    area->setExcludeRects(std::move(made));
    return area;
}

void ExcludeAreaInfoPresentationModel::initialize() {
    ExcludeAreaInfoPresentationModelBase::initialize();
}

} // namespace qmk::view_model

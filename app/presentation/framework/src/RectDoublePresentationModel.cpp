#include "qmk/presentation/framework/RectDoublePresentationModel.h"

#include "RectPresentationModelSteps.h"

namespace qmk::view_model {

std::shared_ptr<RectDoublePresentationModel> RectDoublePresentationModel::create() {
    return qmk::createInstance<RectDoublePresentationModel, RectDoublePresentationModelBase>();
}

std::shared_ptr<RectDoublePresentationModel>
RectDoublePresentationModel::create(double left, double top, double width, double height) {
    return detail::filledRect(create(), left, top, width, height);
}

std::shared_ptr<RectDoublePresentationModel>
RectDoublePresentationModel::create(const common::RectValue<double>& value) {
    return create(value.left, value.top, value.width, value.height);
}

std::shared_ptr<RectDoublePresentationModel>
RectDoublePresentationModel::create(const RectDoublePresentationModel& other) {
    return create(other.getLeft(), other.getTop(), other.getWidth(), other.getHeight());
}

std::shared_ptr<RectDoublePresentationModel>
RectDoublePresentationModel::create(const model::RectDouble& rect) {
    return create(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight());
}

bool RectDoublePresentationModel::operator==(const RectDoublePresentationModel& other) const {
    return detail::sameRect(*this, other);
}

bool RectDoublePresentationModel::isEmpty() const {
    return getModel()->isEmpty();
}

bool RectDoublePresentationModel::isValid() const {
    return getModel()->isValid();
}

std::shared_ptr<model::RectDouble> RectDoublePresentationModel::toRectDouble() const {
    return model::RectDouble::create(getLeft(), getTop(), getWidth(), getHeight());
}

common::RectValue<double> RectDoublePresentationModel::getValue() const {
    return {getLeft(), getTop(), getWidth(), getHeight()};
}

} // namespace qmk::view_model

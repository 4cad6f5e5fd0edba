#include "qmk/presentation/framework/RectPresentationModel.h"

#include "RectPresentationModelSteps.h"

#include "qmk/common/RectUtil.h"

namespace qmk::view_model {

std::shared_ptr<RectPresentationModel> RectPresentationModel::create() {
    return qmk::createInstance<RectPresentationModel, RectPresentationModelBase>();
}

std::shared_ptr<RectPresentationModel>
RectPresentationModel::create(int32_t left, int32_t top, int32_t width, int32_t height) {
    return detail::filledRect(create(), left, top, width, height);
}

std::shared_ptr<RectPresentationModel>
RectPresentationModel::create(const common::RectValue<int32_t>& value) {
    return create(value.left, value.top, value.width, value.height);
}

std::shared_ptr<RectPresentationModel>
RectPresentationModel::create(const RectPresentationModel& other) {
    return create(other.getLeft(), other.getTop(), other.getWidth(), other.getHeight());
}

bool RectPresentationModel::operator==(const RectPresentationModel& other) const {
    return detail::sameRect(*this, other);
}

common::RectValue<int32_t> RectPresentationModel::toRectIntType() const {
    return {getLeft(), getTop(), getWidth(), getHeight()};
}

std::shared_ptr<RectPresentationModel>
RectPresentationModel::getIntersect(const std::shared_ptr<RectPresentationModel>& other) const {
    const model::Rect mine(getLeft(), getTop(), getWidth(), getHeight());
    const model::Rect theirs = other ? model::Rect(other->getLeft(), other->getTop(),
                                                   other->getWidth(), other->getHeight())
                                     : model::Rect();
    return create(common::RectUtil::getIntersect(mine, theirs).getValue());
}

} // namespace qmk::view_model

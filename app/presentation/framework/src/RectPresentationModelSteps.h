// The steps the two rectangle presentation models share: filling a new one
// with four values, and comparing two by their values.
#pragma once

#include <memory>

namespace qmk::view_model::detail {

template <class RectModel, class T>
std::shared_ptr<RectModel> filledRect(std::shared_ptr<RectModel> rect, T left, T top, T width,
                                      T height) {
    rect->setLeft(left);
    rect->setTop(top);
    rect->setWidth(width);
    rect->setHeight(height);
    return rect;
}

template <class RectModel> bool sameRect(const RectModel& one, const RectModel& other) {
    return one.getLeft() == other.getLeft() && one.getTop() == other.getTop() &&
           one.getWidth() == other.getWidth() && one.getHeight() == other.getHeight();
}

} // namespace qmk::view_model::detail

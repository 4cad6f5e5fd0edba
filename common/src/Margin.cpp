// The observable integer margin.
#include "qmk/common/Margin.h"

namespace qmk::model {

Margin::~Margin() = default;

Margin::Margin(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    m_Left = left;
    m_Top = top;
    m_Right = right;
    m_Bottom = bottom;
}

std::shared_ptr<Margin> Margin::create() {
    return createInstance<Margin, MarginBase>();
}

std::shared_ptr<Margin> Margin::create(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    auto margin = create();
    margin->setForSelfLeft(left);
    margin->setForSelfTop(top);
    margin->setForSelfRight(right);
    margin->setForSelfBottom(bottom);
    return margin;
}

std::shared_ptr<Margin> Margin::create(const Margin& other) {
    return create(other.getLeft(), other.getTop(), other.getRight(), other.getBottom());
}

} // namespace qmk::model

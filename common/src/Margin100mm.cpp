// The editable margin of four lengths.
#include "qmk/common/Margin100mm.h"

namespace qmk::model {

Margin100mm::~Margin100mm() = default;

namespace {

std::shared_ptr<Length100mm> copyOf(const std::shared_ptr<Length100mm>& length) {
    return length ? Length100mm::create(*length, true) : nullptr;
}

int32_t valueOf(const std::shared_ptr<Length100mm>& length) {
    return length ? length->getValue() : 0;
}

} // namespace

Margin100mm::Margin100mm(int32_t value) {
    setForSelfLeft(Length100mm::create(value, true));
    setForSelfTop(Length100mm::create(value, true));
    setForSelfRight(Length100mm::create(value, true));
    setForSelfBottom(Length100mm::create(value, true));
}

Margin100mm::Margin100mm(const Margin100mm& other)
    : Margin100mmBase() {
    m_Left = copyOf(other.m_Left);
    m_Top = copyOf(other.m_Top);
    m_Right = copyOf(other.m_Right);
    m_Bottom = copyOf(other.m_Bottom);
}

Margin100mm& Margin100mm::operator=(const Margin100mm& other) {
    if (this != &other) {
        setLeft(copyOf(other.m_Left));
        setTop(copyOf(other.m_Top));
        setRight(copyOf(other.m_Right));
        setBottom(copyOf(other.m_Bottom));
    }
    return *this;
}

std::shared_ptr<Margin100mm> Margin100mm::create() {
    return createInstance<Margin100mm, Margin100mmBase>();
}

int32_t Margin100mm::left() const {
    return valueOf(m_Left);
}
int32_t Margin100mm::top() const {
    return valueOf(m_Top);
}
int32_t Margin100mm::right() const {
    return valueOf(m_Right);
}
int32_t Margin100mm::bottom() const {
    return valueOf(m_Bottom);
}

Margin Margin100mm::toMargin() const {
    return Margin(left(), top(), right(), bottom());
}

} // namespace qmk::model

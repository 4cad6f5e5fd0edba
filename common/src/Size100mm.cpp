// The editable size of two lengths.
#include "qmk/common/Size100mm.h"

#include "qmk/common/Size.h"

#include <utility>

namespace qmk::model {

Size100mm::~Size100mm() = default;

namespace {

// A null length stays null; otherwise the new owner gets a length made from the old one instead of
// sharing the pointer.
std::shared_ptr<Length100mm> copyOf(const std::shared_ptr<Length100mm>& length) {
    return length ? Length100mm::create(*length, true) : nullptr;
}

// A missing length counts as 0 in width(), height() and whatever is built on them.
int32_t valueOf(const std::shared_ptr<Length100mm>& length) {
    return length ? length->getValue() : 0;
}

// A new size holding the two lengths given. A size made by create() makes
// two default lengths first, which these would only replace; its
// initialize() does nothing else.
std::shared_ptr<Size100mm> holding(std::shared_ptr<Length100mm> width,
                                   std::shared_ptr<Length100mm> height) {
    auto size = std::make_shared<Size100mm>();
    size->setForSelfWidth(std::move(width));
    size->setForSelfHeight(std::move(height));
    return size;
}

} // namespace

Size100mm::Size100mm(int32_t width, int32_t height) {
    m_Width = Length100mm::create(width, true);
    m_Height = Length100mm::create(height, true);
}

Size100mm::Size100mm(const Size& size)
    : Size100mm(size.getWidth(), size.getHeight()) {}

// The base class starts fresh instead of being copied, so only the two lengths come over from
// other.
Size100mm::Size100mm(const Size100mm& other)
    : Size100mmBase() {
    m_Width = copyOf(other.m_Width);
    m_Height = copyOf(other.m_Height);
}

// A length missing in other is carried over as null, replacing the one held here.
Size100mm& Size100mm::operator=(const Size100mm& other) {
    if (this != &other) {
        setWidth(copyOf(other.m_Width));
        setHeight(copyOf(other.m_Height));
    }
    return *this;
}

std::shared_ptr<Size100mm> Size100mm::create() {
    return createInstance<Size100mm, Size100mmBase>();
}

std::shared_ptr<Size100mm> Size100mm::create(const Length100mm& width, const Length100mm& height) {
    return holding(Length100mm::create(width, true), Length100mm::create(height, true));
}

std::shared_ptr<Size100mm> Size100mm::create(int32_t width, int32_t height) {
    return holding(Length100mm::create(width, true), Length100mm::create(height, true));
}

// Differs from the copy constructor for a missing length: the default one made by create() stays
// in place instead of a null.
std::shared_ptr<Size100mm> Size100mm::create(const Size100mm& other) {
    auto size = create();
    if (other.m_Width) {
        size->setForSelfWidth(copyOf(other.m_Width));
    }
    if (other.m_Height) {
        size->setForSelfHeight(copyOf(other.m_Height));
    }
    return size;
}

std::shared_ptr<Size100mm> Size100mm::create(UnitType unitType) {
    return holding(Length100mm::create(unitType), Length100mm::create(unitType));
}

std::shared_ptr<Size100mm> Size100mm::create(const Length100mm& width, const Length100mm& height,
                                             UnitType unitType) {
    return holding(Length100mm::create(width, unitType, true),
                   Length100mm::create(height, unitType, true));
}

std::shared_ptr<Size100mm> Size100mm::create(int32_t width, int32_t height, UnitType unitType) {
    return holding(Length100mm::create(width, unitType, true),
                   Length100mm::create(height, unitType, true));
}

// Compares the lengths by value only, so their unit types play no part.
bool Size100mm::operator==(const Size100mm& other) const {
    if (this == &other) {
        return true;
    }
    const auto sameDimension = [](const std::shared_ptr<Length100mm>& a,
                                  const std::shared_ptr<Length100mm>& b) {
        // Two missing lengths are equal, but a missing one differs from a length of 0.
        if (!a || !b) {
            return !a && !b;
        }
        return a->getValue() == b->getValue();
    };
    return sameDimension(m_Width, other.m_Width) && sameDimension(m_Height, other.m_Height);
}

Size Size100mm::toSize() const {
    // One missing length makes both sides 0, while width() and height() would still return the one
    // present.
    if (!m_Width || !m_Height) {
        return Size(0, 0);
    }
    return Size(m_Width->getValue(), m_Height->getValue());
}

int32_t Size100mm::width() const {
    return valueOf(m_Width);
}

int32_t Size100mm::height() const {
    return valueOf(m_Height);
}

// An existing length is changed in place, so whoever holds the same pointer sees the new value; a
// new length is made only where none exists.
void Size100mm::setWidthValue(int32_t value) {
    if (m_Width) {
        m_Width->setValue(value);
    } else {
        setForSelfWidth(Length100mm::create(value, true));
    }
}

void Size100mm::setHeightValue(int32_t value) {
    if (m_Height) {
        m_Height->setValue(value);
    } else {
        setForSelfHeight(Length100mm::create(value, true));
    }
}

// Missing lengths count as 0, so a size without any is empty. 0 by 5 is neither empty nor valid.
bool Size100mm::isEmpty() const {
    return width() == 0 && height() == 0;
}

// Stricter than not being empty: both lengths must exist and be above zero.
bool Size100mm::isValid() const {
    return m_Width && m_Height && m_Width->getValue() > 0 && m_Height->getValue() > 0;
}

// This size must have both lengths, but a length missing in min or max counts as a limit of 0. The
// limits themselves are allowed.
bool Size100mm::checkSize(const Size100mm& min, const Size100mm& max) const {
    if (!m_Width || !m_Height) {
        return false;
    }
    return min.width() <= width() && width() <= max.width() && min.height() <= height() &&
           height() <= max.height();
}

// Plain limits follow the same rule: a missing length here fails even where 0 would be allowed.
bool Size100mm::checkSize(const Size& min, const Size& max) const {
    if (!m_Width || !m_Height) {
        return false;
    }
    return min.getWidth() <= width() && width() <= max.getWidth() && min.getHeight() <= height() &&
           height() <= max.getHeight();
}

// Missing lengths are passed over; none is created just to hold a unit.
void Size100mm::setUnitType(UnitType unitType) {
    if (m_Width) {
        m_Width->setUnitType(unitType);
    }
    if (m_Height) {
        m_Height->setUnitType(unitType);
    }
}

} // namespace qmk::model

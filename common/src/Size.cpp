// The observable integer size.
#include "qmk/common/Size.h"

#include "NumberRounding.h"

#include <algorithm>

namespace qmk::model {

Size::~Size() = default;

using common::detail::roundToInt;

Size::Size(int32_t width, int32_t height) {
    setForSelfWidth(width);
    setForSelfHeight(height);
}

Size::Size(const ImageSize& size) {
    m_Width = static_cast<int32_t>(size.width);
    m_Height = static_cast<int32_t>(size.height);
}

std::shared_ptr<Size> Size::create() {
    return createInstance<Size, SizeBase>();
}

std::shared_ptr<Size> Size::create(const Size& other) {
    return create(other.getWidth(), other.getHeight());
}

std::shared_ptr<Size> Size::create(const ImageSize& size) {
    return createInstance<Size, SizeBase>(size);
}

std::shared_ptr<Size> Size::create(int32_t width, int32_t height) {
    auto size = create();
    size->setForSelfWidth(width);
    size->setForSelfHeight(height);
    return size;
}

bool Size::operator==(const Size& other) const {
    return getWidth() == other.getWidth() && getHeight() == other.getHeight();
}

// The upper bound is applied last and wins when the bounds cross: width 5 with min 10 and max 8
// gives 8.
Size Size::normalizeSize(const Size& min, const Size& max) const {
    return Size(std::min(std::max(getWidth(), min.getWidth()), max.getWidth()),
                std::min(std::max(getHeight(), min.getHeight()), max.getHeight()));
}

bool Size::checkSize(const Size& min, const Size& max) const {
    return min.getWidth() <= getWidth() && getWidth() <= max.getWidth() &&
           min.getHeight() <= getHeight() && getHeight() <= max.getHeight();
}

void Size::swap() {
    std::swap(m_Width, m_Height);
}

Size Size::swap(const Size& size) {
    return Size(size.getHeight(), size.getWidth());
}

double Size::getAspectRatio() const {
    // Avoids dividing by zero; getInscribedSize() reads 0.0 as no usable ratio.
    if (getHeight() == 0) {
        return 0.0;
    }
    return static_cast<double>(getWidth()) / static_cast<double>(getHeight());
}

// Scales this size, up or down, to the largest of the same ratio that fits the box: 400 by 200 in
// 100 by 100 gives 100 by 50, and 200 by 400 gives 50 by 100.
Size Size::getInscribedSize(const Size& box) const {
    // With both sides zero there is nothing to scale or to fit into, and the size comes back
    // unchanged. Just one zero side leads to (0,0) below.
    if ((getWidth() == 0 && getHeight() == 0) || (box.getWidth() == 0 && box.getHeight() == 0)) {
        return *this;
    }
    const double ratio = getAspectRatio();
    if (box.getHeight() == 0 || ratio == 0.0) {
        return Size(0, 0);
    }
    const double boxRatio = box.getAspectRatio();
    // The box height is known to be non-zero here, so a ratio of 0 means a box without width.
    if (boxRatio == 0.0) {
        return Size(0, 0);
    }
    if (ratio >= boxRatio) {
        return Size(box.getWidth(), roundToInt(box.getWidth() / ratio));
    }
    return Size(roundToInt(ratio * box.getHeight()), box.getHeight());
}

// The smallest size of the given ratio that covers this one: 100 by 100 at ratio 2 gives 200 by
// 100, and 200 by 100 at ratio 1 gives 200 by 200.
Size Size::getCircumscribedSize(double ratio) const {
    if (getWidth() == 0 || getHeight() == 0 || ratio == 0.0) {
        return Size(0, 0);
    }
    if (getAspectRatio() >= ratio) {
        return Size(getWidth(), roundToInt(getWidth() / ratio));
    }
    return Size(roundToInt(getHeight() * ratio), getHeight());
}

} // namespace qmk::model

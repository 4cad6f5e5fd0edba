/*
 * Holds a fixed font size as a whole number of tenths of a point; a stored 105 reads back as 10.5
 * from getFontSize.
 */
#include "qmk/layoutgen/FontSize.h"

#include "qmk/common/Property.h"

namespace qmk::model {

std::shared_ptr<FontSize> FontSize::create() {
    return qmk::createInstance<FontSize, FontSizeBase>();
}

std::shared_ptr<FontSize> FontSize::create(uint32_t size_10pt) {
    auto size = create();
    size->setSize_10pt(size_10pt);
    return size;
}

uint32_t FontSize::getFontSize_10pt() const {
    return getSize_10pt();
}

double FontSize::getFontSize() const {
    return getFontSize_10pt() / 10.0;
}

} // namespace qmk::model

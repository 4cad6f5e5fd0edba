// The observable double size.
#include "qmk/common/SizeDouble.h"

namespace qmk::model {

SizeDouble::~SizeDouble() = default;

std::shared_ptr<SizeDouble> SizeDouble::create() {
    return createInstance<SizeDouble, SizeDoubleBase>();
}

// Starts from a default object and fills in both sides before the caller gets the pointer; the
// values are not checked.
std::shared_ptr<SizeDouble> SizeDouble::create(double width, double height) {
    auto size = create();
    size->setForSelfWidth(width);
    size->setForSelfHeight(height);
    return size;
}

} // namespace qmk::model

// The observable double margin.
#include "qmk/common/MarginDouble.h"

namespace qmk::model {

std::shared_ptr<MarginDouble> MarginDouble::create() {
    return createInstance<MarginDouble, MarginDoubleBase>();
}

std::shared_ptr<MarginDouble> MarginDouble::create(double left, double top, double right,
                                                   double bottom) {
    auto margin = create();
    margin->setForSelfLeft(left);
    margin->setForSelfTop(top);
    margin->setForSelfRight(right);
    margin->setForSelfBottom(bottom);
    return margin;
}

} // namespace qmk::model

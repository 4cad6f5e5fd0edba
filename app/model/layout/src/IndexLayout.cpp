/*
 * Creates index layouts, either with their defaults or filled with a grid size and limits.
 */
#include "qmk/layout/IndexLayout.h"

namespace qmk::model {

std::shared_ptr<IndexLayout> IndexLayout::create() {
    return qmk::createInstance<IndexLayout, IndexLayoutBase>();
}

std::shared_ptr<IndexLayout> IndexLayout::create(uint32_t rows, uint32_t columns,
                                                 uint32_t upperLimit, uint32_t lowerLimit) {
    auto layout = create();
    // The values are stored as given, one property after another, on the finished object.
    layout->setRows(rows);
    layout->setColumns(columns);
    layout->setUpperLimit(upperLimit);
    layout->setLowerLimit(lowerLimit);
    return layout;
}

} // namespace qmk::model

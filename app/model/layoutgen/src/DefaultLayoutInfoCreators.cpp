/*
 * Hands out one shared const factory, built on the first call and then reused.
 */
#include "qmk/layoutgen/DefaultLayoutInfoCreators.h"

#include "DefaultLayoutInfoCreatorFactory.h"

namespace qmk::model {

const LayoutInfoCreatorFactory& defaultLayoutInfoCreatorFactory() {
    static const DefaultLayoutInfoCreatorFactory factory;
    return factory;
}

} // namespace qmk::model

/*
 * Hands out one shared generator, built on the first call to instance().
 */
#include "qmk/printsettings/GWCustomFrameSizeIDGenerator.h"

namespace qmk::model {

GWCustomFrameSizeIDGenerator& GWCustomFrameSizeIDGenerator::instance() {
    static GWCustomFrameSizeIDGenerator generator;
    return generator;
}

} // namespace qmk::model

/*
 * Gives ImageIDBase its destructor, defaulted out of line in this file.
 */
#include "qmk/image/ImageIDBase.h"

namespace qmk::model {

ImageIDBase::~ImageIDBase() = default;

} // namespace qmk::model

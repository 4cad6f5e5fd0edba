/*
 * Defines the Width and Height children through QMK_DEFINE_CHILD, and the destructor.
 */
#include "qmk/common/Size100mmBase.h"

namespace qmk::model {

QMK_DEFINE_CHILD(Size100mmBase, Width)
QMK_DEFINE_CHILD(Size100mmBase, Height)

Size100mmBase::~Size100mmBase() = default;

} // namespace qmk::model

#include "qmk/common/Margin100mmBase.h"

namespace qmk::model {

QMK_DEFINE_CHILD(Margin100mmBase, Left)
QMK_DEFINE_CHILD(Margin100mmBase, Top)
QMK_DEFINE_CHILD(Margin100mmBase, Right)
QMK_DEFINE_CHILD(Margin100mmBase, Bottom)

Margin100mmBase::~Margin100mmBase() = default;

} // namespace qmk::model

// The current layout category, stored and watched.
#include "qmk/layout/LayoutCategoryTypeBase.h"

namespace qmk::model {

QMK_DEFINE_CHILD(LayoutCategoryTypeBase, CurrentLayoutCategoryType)

} // namespace qmk::model

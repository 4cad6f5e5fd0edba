// The layout document's child models, stored and watched.
#include "qmk/layout/LayoutBase.h"

#include "qmk/common/Margin.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegisterLayoutInfo.h"

namespace qmk::model {

// One line for each child, so a new child needs its own line here besides its place in the class.
// The minimum and maximum margins and rectangles are children of their own, stored and watched
// separately from the current margin beside them.
QMK_DEFINE_CHILD(LayoutBase, CustomLayoutTypeInfo)
QMK_DEFINE_CHILD(LayoutBase, CurrentLayoutTypeInfo)
QMK_DEFINE_CHILD(LayoutBase, CurrentImageMargin_100mm)
QMK_DEFINE_CHILD(LayoutBase, MinImageMargin_100mm)
QMK_DEFINE_CHILD(LayoutBase, MaxImageMargin_100mm)
QMK_DEFINE_CHILD(LayoutBase, MinImageMarginPosition_100mm)
QMK_DEFINE_CHILD(LayoutBase, MaxImageMarginPosition_100mm)
QMK_DEFINE_CHILD(LayoutBase, MinImageRect_100mm)
QMK_DEFINE_CHILD(LayoutBase, MaxImageRect_100mm)
QMK_DEFINE_CHILD(LayoutBase, Setting)
QMK_DEFINE_CHILD(LayoutBase, CurrentLayoutInfo)
QMK_DEFINE_CHILD(LayoutBase, RegisterLayoutInfo)

} // namespace qmk::model

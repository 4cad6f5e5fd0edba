// The layout creators' factory a layout is given before its start-up (the
// gallery-wrap, nesting, custom, registered and preset creators of layout
// generation), for those above layout generation.
#pragma once

#include "qmk/layout/LayoutInfoCreatorFactory.h"

namespace qmk::model {

// One process-wide factory; it keeps no state.
const LayoutInfoCreatorFactory& defaultLayoutInfoCreatorFactory();

} // namespace qmk::model

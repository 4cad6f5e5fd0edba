// Fixed names of the layout document model.
#pragma once

namespace qmk::common {

// Display name of the one preset layout of the nesting category.
inline constexpr const char* NESTING_LAYOUTNAME = "Nesting";

} // namespace qmk::common

// Walking the print qualities: from begin, step with ++ until the value
// equals end, and read each through *. end is one past Level5.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

namespace dp {

// Level1; the argument is ignored.
DP_EXPORT PrintQuality begin(PrintQuality);
// One past Level5 (6).
DP_EXPORT PrintQuality end(PrintQuality);
DP_EXPORT PrintQuality operator*(PrintQuality quality);
// Steps the value in place and returns the new value.
DP_EXPORT PrintQuality operator++(PrintQuality& quality);

} // namespace dp

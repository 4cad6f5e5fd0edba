// The printer library's result codes as the application's results.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

#include "dp/Result.h"

namespace qmk::model {

class DpResult {
public:
    // 0 and 36 success; 6 and 100008 an invalid parameter; 26 and 37
    // cancelled; the communication failures (2 to 5, 8 to 23, 28, 29, 32,
    // 3009) a problem communicating with the printer; anything else 1.
    static MQTResult toMQTResult(dp::Result result);
};

} // namespace qmk::model

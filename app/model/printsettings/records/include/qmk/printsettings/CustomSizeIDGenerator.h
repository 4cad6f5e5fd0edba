// Identifiers of custom sizes: "MQT_" and the UTC time to the minute
// (YYYYMMDDhhmm), then "_1", "_2"... for repeats within one minute by the same
// generator. Nothing compares them with identifiers stored elsewhere.
#pragma once

#include "qmk/common/DateTimeStringGenerator.h"

namespace qmk::model {

class CustomSizeIDGenerator : public UniqueDateTimeStringGenerator {
public:
    CustomSizeIDGenerator();
};

} // namespace qmk::model

/*
 * Passes the "MQT_" prefix and the DateTime format to the shared date-time string generator.
 */
#include "qmk/printsettings/CustomSizeIDGenerator.h"

namespace qmk::model {

CustomSizeIDGenerator::CustomSizeIDGenerator()
    : UniqueDateTimeStringGenerator("MQT_", true, DateTimeUtil::StringFormat::DateTime, "", "",
                                    "") {}

} // namespace qmk::model

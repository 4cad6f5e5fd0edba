/*
 * Folds the printer library's many result codes into the few outcomes the model reports, with
 * Nothing for any code not listed.
 */
#include "qmk/printsettings/DpResult.h"

#include "dp/Result.h"

namespace qmk::model {

MQTResult DpResult::toMQTResult(dp::Result result) {
    switch (result) {
    case dp::ResultSuccess:
    case dp::ResultSearchFound:
        return MQTResult::Success;
    case dp::ResultMissingArgument:
    case dp::ResultInvalidArgument:
        return MQTResult::InvalidParameter;
    case 26:
    case dp::ResultSearchCancelled:
        return MQTResult::Cancel;
    case 2:
    case 3:
    case 4:
    case dp::ResultTimedOut:
    case 28:
    case 29:
    case 32:
    case 3009:
        return MQTResult::PrinterCommunication;
    default:
        break;
    }
    // Reached only by codes that no case above has claimed. Both ends count, so 8 and 23 give
    // PrinterCommunication.
    if (result >= 8 && result <= 23) {
        return MQTResult::PrinterCommunication;
    }
    return MQTResult::Nothing;
}

} // namespace qmk::model

#include "qmk/printsettings/DpResult.h"

namespace qmk::model {

MQTResult DpResult::toMQTResult(dp::Result result) {
    switch (result) {
    case dp::ResultSuccess:
    case dp::ResultSearchFound:
        return MQTResultSuccess;
    case dp::ResultMissingArgument:
    case dp::ResultInvalidArgument:
        return MQTResultInvalidParameter;
    case 26:
    case dp::ResultSearchCancelled:
        return MQTResultCancel;
    case 2:
    case 3:
    case 4:
    case dp::ResultTimedOut:
    case 28:
    case 29:
    case 32:
    case 3009:
        return MQTResultPrinterCommunication;
    default:
        break;
    }
    if (result >= 8 && result <= 23) {
        return MQTResultPrinterCommunication;
    }
    return MQTResultNothing;
}

} // namespace qmk::model

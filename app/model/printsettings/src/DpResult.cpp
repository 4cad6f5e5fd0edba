#include "qmk/printsettings/DpResult.h"

namespace qmk::model {

MQTResult DpResult::toMQTResult(dp::Result result) {
    switch (result) {
    case 0:
    case 36:
        return MQTResultSuccess;
    case 6:
    case 100008:
        return MQTResultInvalidParameter;
    case 26:
    case 37:
        return MQTResultCancel;
    case 2:
    case 3:
    case 4:
    case 5:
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

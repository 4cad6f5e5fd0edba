// The listed job's record.
#include "dp/jobmanager/SendJobInfo.h"

#include <utility>

namespace dp {

SendJobInfo::SendJobInfo(std::string jobName, SendJobTaskStatus status, std::string printerId,
                         std::uint16_t copies, std::uint16_t steps, std::string printerName,
                         std::string portName, std::string displayPortName, std::string timeStamp,
                         bool isUsb, std::uint16_t pageCount, OrderInfo orderInfo)
    : jobName_(std::move(jobName))
    , status_(status)
    , printerId_(std::move(printerId))
    , copies_(copies)
    , steps_(steps)
    , printerName_(std::move(printerName))
    , portName_(std::move(portName))
    , displayPortName_(std::move(displayPortName))
    , timeStamp_(std::move(timeStamp))
    , isUsb_(isUsb)
    , pageCount_(pageCount)
    , orderInfo_(std::move(orderInfo)) {}

} // namespace dp

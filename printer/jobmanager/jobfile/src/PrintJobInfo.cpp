// The job description record and the order record.
#include "dp/jobfile/PrintJobInfo.h"

#include <utility>

namespace dp {

OrderInfo::OrderInfo(std::string categoryId, std::uint32_t no, std::uint32_t range)
    : categoryId_(std::move(categoryId))
    , no_(no)
    , range_(range) {}

// True when this order directly follows the previous one: same category and a number exactly one
// higher, so 2 follows 1 but 3 does not. The range is not compared.
bool OrderInfo::isNext(const OrderInfo& previous) const {
    return categoryId_ == previous.categoryId_ && previous.no_ + 1 == no_;
}

// Nothing is checked here; fields that do not apply to the port type are passed empty. Most
// parameters are strings in a row, so swapped arguments still compile. The printer's own copies
// are no parameter and are set afterwards with setPrinterCopies.
PrintJobInfo::PrintJobInfo(SendStatus sendStatus, discovery::PrinterPortType portType,
                           std::string printerId, std::string printerName, std::string locationId,
                           std::string portName, std::string ipAddress, std::string scopeId,
                           std::string jobName, std::uint32_t copies, std::string description,
                           std::string timeStamp, OrderInfo orderInfo, std::uint32_t pageCount)
    : sendStatus_(sendStatus)
    , portType_(portType)
    , printerId_(std::move(printerId))
    , printerName_(std::move(printerName))
    , locationId_(std::move(locationId))
    , portName_(std::move(portName))
    , ipAddress_(std::move(ipAddress))
    , scopeId_(std::move(scopeId))
    , jobName_(std::move(jobName))
    , copies_(copies)
    , description_(std::move(description))
    , timeStamp_(std::move(timeStamp))
    , pageCount_(pageCount)
    , orderInfo_(std::move(orderInfo)) {}

} // namespace dp

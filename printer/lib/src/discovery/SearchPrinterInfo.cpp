// The parameters of a printer search.
#include "dp/discovery/SearchPrinterInfo.h"

namespace dp::discovery {

// Stores the parameters of one search exactly as given, without checking ranges. Five numbers in a
// row convert to one another silently, so callers must keep to the order of interval, timeout,
// retries, retry interval and connect timeout.
SearchPrinterInfo::SearchPrinterInfo(SearchType searchType, const std::string& portName,
                                     unsigned short cancelInterval, unsigned int searchTimeout,
                                     unsigned int connectRetry, unsigned int connectRetryInterval,
                                     unsigned int connectTimeout)
    : searchType_(searchType)
    , portName_(portName)
    , cancelInterval_(cancelInterval)
    , searchTimeout_(searchTimeout)
    , connectRetry_(connectRetry)
    , connectRetryInterval_(connectRetryInterval)
    , connectTimeout_(connectTimeout) {}

} // namespace dp::discovery

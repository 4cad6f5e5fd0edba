// One error or warning of a printer, as the library reports it.
#pragma once

#include "dp/Export.h"

#include <cstdint>

namespace dp::discovery {

class DP_EXPORT PrinterDetailStatus {
public:
    PrinterDetailStatus(std::uint32_t itemID, std::uint32_t severity, std::uint32_t errorCode)
        : itemID_(itemID)
        , severity_(severity)
        , errorCode_(errorCode) {}

    std::uint32_t itemID() const { return itemID_; }
    std::uint32_t severity() const { return severity_; }
    std::uint32_t errorCode() const { return errorCode_; }

private:
    std::uint32_t itemID_;
    std::uint32_t severity_;
    std::uint32_t errorCode_;
};

} // namespace dp::discovery

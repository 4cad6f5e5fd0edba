// The paper loaded in one input bin.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <string>

namespace dp::discovery {

// Holds what a printer reports per input bin as three separate read-only records: loaded paper,
// detected size and custom type. Each is filled once by its constructor and has no setters, so a
// change means building a new record. The records don't refer to each other; the physical bin id
// is the one value they share.
class DP_EXPORT CurrentPaperInfo {
public:
    // The id, width and name of the roll are stored as passed, with no cross-check, so the caller
    // must supply three values that agree.
    CurrentPaperInfo(const std::string& physicalInputBinID, const std::string& inputBinName,
                     const std::string& paperType, RollMediaWidth rollPaperID,
                     std::uint32_t rollPaperWidth, const std::string& rollPaperName)
        : physicalInputBinID_(physicalInputBinID)
        , inputBinName_(inputBinName)
        , paperType_(paperType)
        , rollPaperID_(rollPaperID)
        , rollPaperWidth_(rollPaperWidth)
        , rollPaperName_(rollPaperName) {}

    // Returns a copy, as the other string getters do; a c_str() taken from the result is valid
    // only until the full expression ends.
    std::string physicalInputBinID() const { return physicalInputBinID_; }
    // The bin's display name.
    std::string inputBinName() const { return inputBinName_; }
    // The media type loaded, as the printer names it.
    std::string paperType() const { return paperType_; }
    RollMediaWidth rollPaperID() const { return rollPaperID_; }
    std::uint32_t rollPaperWidth() const { return rollPaperWidth_; }
    std::string rollPaperName() const { return rollPaperName_; }

private:
    std::string physicalInputBinID_;
    std::string inputBinName_;
    std::string paperType_;
    RollMediaWidth rollPaperID_;
    std::uint32_t rollPaperWidth_;
    std::string rollPaperName_;
};

// The paper size detected in one input bin.
class DP_EXPORT CurrentPaperSizeInfo {
public:
    // Both arguments are strings, so swapping them still compiles; the bin id comes first.
    CurrentPaperSizeInfo(const std::string& physicalInputBinID, const std::string& paperSize)
        : physicalInputBinID_(physicalInputBinID)
        , paperSize_(paperSize) {}

    std::string physicalInputBinID() const { return physicalInputBinID_; }
    std::string paperSize() const { return paperSize_; }

private:
    std::string physicalInputBinID_;
    std::string paperSize_;
};

// The custom paper type set for one input bin.
class DP_EXPORT CurrentCustomPaperTypeInfo {
public:
    // An empty type is accepted and kept as an empty string.
    CurrentCustomPaperTypeInfo(const std::string& physicalInputBinID,
                               const std::string& customPaperType)
        : physicalInputBinID_(physicalInputBinID)
        , customPaperType_(customPaperType) {}

    std::string physicalInputBinID() const { return physicalInputBinID_; }
    std::string customPaperType() const { return customPaperType_; }

private:
    std::string physicalInputBinID_;
    std::string customPaperType_;
};

} // namespace dp::discovery

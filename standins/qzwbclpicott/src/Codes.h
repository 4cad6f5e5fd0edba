// The codes "SendCommand" and "CreateXMLfromCmdSpec" return. 0, 4 and 12
// are what the callers rely on; the plug-ins map the rest through their
// table.
#pragma once

#include <cstdint>

namespace picott {

enum Code : uint32_t {
    kOk = 0,
    kFailed = 1,
    kBusy = 2,         // the printer holds its command channel for another link
    kNoConnection = 3, // the printer could not be reached
    kNoAnswer = 4,     // no answer within the command's time-out
    kCancelled = 5,    // a callback ended the wait
    kBadArgument = 6,  // a null or foreign argument, a name that is no XML name, a small buffer
    kNoMemory = 7,
    kBadAnswer = 8,    // the answer is no RAVO document
    kDropped = 9,      // the link ended during the command
    kNoAppData = 10,   // the application data file cannot be read
    kSendTimeout = 12, // the command could not be sent within its time-out
    kUnsupported = 13, // a connection kind this component does not serve yet
};

// Without a time-out in the USB retry record a command waits this long.
inline constexpr uint32_t kDefaultTimeoutSeconds = 30;

} // namespace picott

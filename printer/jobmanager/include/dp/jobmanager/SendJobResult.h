// The print job manager's result of every sending step, and the status of a
// listed job.
#pragma once

#include <cstdint>

namespace dp {

// 1 is never produced.
enum SJ_RESULT : std::uint32_t {
    SJ_SUCCESS = 0,
    SJ_INVALID_ARGUMENT = 2,  // a connection or an output a step needs is missing
    SJ_STATUS_REFUSED = 3,    // a status change the transition tables do not allow
    SJ_NOT_INITIALIZED = 4,   // an object, plug-in entry, worker or encoder is missing
    SJ_CONNECT_FAILED = 5,    // no connection, or the USB device was not found
    SJ_SEND_FAILED = 6,       // data could not be written
    SJ_RECEIVE_FAILED = 7,    // a response could not be read or grew too large
    SJ_SEND_RETRY = 8,        // the command channel asks to repeat the send
    SJ_RESPONSE_MISMATCH = 9, // a response of another operation than expected
    SJ_RESPONSE_NG = 10,      // "NG" with a detail that is not tolerated
    SJ_NOT_READY = 11,        // the printer cannot take the next job yet
    SJ_CANCELED = 12,
    SJ_TIMEOUT = 13,
    SJ_FAILED = 14,
    SJ_PRINTER_BUSY = 15, // used by another job, shutting down, stopped, retries ran out
    SJ_SUSPENDED = 16,
    SJ_PRINTER_STOPPED = 17, // the printer reports stopped; data may still be sent
};

// The status of a job in the send job list.
enum class SendJobTaskStatus : std::uint8_t {
    WAITING = 0,
    SENDING = 1,
    CANCELING = 2,
    CANCELED = 3,
    ERROR = 4,            // failed after all data files were spooled
    ERROR_INCOMPLETE = 5, // failed while the data files were incomplete
    SUSPENDING = 6,
    SUSPENDED = 7,
    PRINTER_BUSY = 8, // the printer did not take the job; can be resumed
};

} // namespace dp

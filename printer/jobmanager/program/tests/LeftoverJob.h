// A job folder as a manager that ended uncleanly leaves it in the spool
// folder: its "print.job" (to the LX-K1 at 127.0.0.1) and one data file.
#pragma once

#include "dp/jobfile/PrintJobFileManager.h"

#include <filesystem>
#include <string>

namespace pjmtest {

inline bool leaveJob(const std::filesystem::path& folder, const std::string& name,
                     dp::PrintJobInfo::SendStatus status) {
    std::filesystem::create_directories(folder);
    dp::PrintJobFileManager files(folder.string());
    const dp::PrintJobInfo info(status, dp::discovery::PrinterPortType::IPv4, "SN-K1", "LX-K1", "",
                                "", "127.0.0.1", "", "job " + name, 1,
                                "6f1c2a9e-0d41-4f7b-9a55-00000000" + name, "20240102030405",
                                dp::OrderInfo("c-" + name, 1, 1), 2);
    return files.writePrintJobData(0, true, {1, 2, 3}) && files.writePrintJobInfo(info);
}

} // namespace pjmtest

// The job options the print window hands to a print: copies and the
// stored configuration's job choices.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model {

struct JobOutputSetting {
    int32_t copies = 1;
    bool isPrintPageByPage = false;
    bool isPrintUnits = false;
    // Stores the job in the printer's job box instead of printing it.
    bool saveInJobBox = false;
    int32_t boxNumber = 0;
    std::string jobName;
    bool printAfterCompleteReception = false;
};

} // namespace qmk::model

// The status keyword tables and their lookups.
#include "dp/discovery/RAVOStrDPParamConverter.h"

namespace dp::discovery {

// Maps the keywords of status documents to enumerators, one table for each enum. The
// RAVOStrToDPParam overloads pick the table by the type of the output pointer and pass it to one
// shared lookup. The tables are built at run time during static initialization, so static
// initializers in other source files must not count on them being filled.
const std::vector<std::pair<std::string, PrintServiceStatus>> convertTable_PrintServiceStatus{
    {"idle", PrintServiceStatus::Idle},
    {"processing", PrintServiceStatus::Processing},
    {"stopped", PrintServiceStatus::Stopped},
    {"sleep", PrintServiceStatus::Sleep},
    {"interaction", PrintServiceStatus::Interaction},
    {"notready", PrintServiceStatus::NotReady},
    {"canceling", PrintServiceStatus::Canceling},
    {"busying", PrintServiceStatus::Busying},
    {"shutting_down", PrintServiceStatus::ShuttingDown},
};

const std::vector<std::pair<std::string, Detection>> convertTable_Detection{
    {"detected", Detection::Detected},
    {"not_detected", Detection::NotDetected},
};

const std::vector<std::pair<std::string, InkStatusIcon>> convertTable_InkStatusIcon{
    {"none", InkStatusIcon::None},
    {"warning", InkStatusIcon::Warning},
    {"question", InkStatusIcon::Question},
    {"error", InkStatusIcon::Error},
};

// The type of value alone selects the table, so an untyped null pointer would be ambiguous. A new
// enumerator needs a row in its table before its keyword can be found.
bool RAVOStrToDPParam(const std::string& text, PrintServiceStatus* value) {
    return ConvertRAVOStrToDPParam(text, convertTable_PrintServiceStatus, value);
}

bool RAVOStrToDPParam(const std::string& text, Detection* value) {
    return ConvertRAVOStrToDPParam(text, convertTable_Detection, value);
}

bool RAVOStrToDPParam(const std::string& text, InkStatusIcon* value) {
    return ConvertRAVOStrToDPParam(text, convertTable_InkStatusIcon, value);
}

} // namespace dp::discovery

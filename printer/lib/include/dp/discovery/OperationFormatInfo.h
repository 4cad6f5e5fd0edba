// One operation of a printer's media service with the data formats it
// accepts (for "ravo:ReceiveData", how the printer takes media data).
#pragma once

#include "dp/Export.h"

#include <string>
#include <vector>

struct _tagOPERATION_FORMAT_CAP;

namespace dp::discovery {

class DP_EXPORT OperationFormatInfo {
public:
    OperationFormatInfo() = default;
    // Copies the media plug-in's record; null texts read as "".
    explicit OperationFormatInfo(const _tagOPERATION_FORMAT_CAP& record);

    std::string operationName;
    std::vector<std::string> formats;
};

} // namespace dp::discovery

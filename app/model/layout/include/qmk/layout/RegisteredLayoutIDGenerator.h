// Makes identifiers (and file names) for newly registered layouts:
// "RegisteredLayout_" + the UTC time as YYYYMMDDhhmmss, "_1", "_2"... for
// repeats within one second, then ".xml".
#pragma once

#include "qmk/common/DateTimeStringGenerator.h"

#include <string>

namespace qmk::model {

class RegisteredLayoutIDGenerator : public UniqueDateTimeStringGenerator {
public:
    RegisteredLayoutIDGenerator();
    std::string generateID() override;
};

} // namespace qmk::model

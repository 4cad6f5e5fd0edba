// The borderless margin level a print changes for its duration.
#pragma once

#include "qmk/printsettings/PrintSettingDefinitions.h"

namespace qmk::model {

class IPrintMarginLevel {
public:
    virtual ~IPrintMarginLevel() = default;

    virtual MarginBorderlessLevel getMarginBorderlessLevel() const = 0;
    virtual bool changeMarginBorderlessLevel(MarginBorderlessLevel level) = 0;
};

} // namespace qmk::model

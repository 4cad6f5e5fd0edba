// One roll paper width the printer offers or reports as loaded.
#pragma once

#include "qmk/printsettings/RollPaperInfoBase.h"

#include <memory>

namespace qmk::model {

class RollPaperInfo : public RollPaperInfoBase {
public:
    ~RollPaperInfo() override = default;
    static std::shared_ptr<RollPaperInfo> create();
    // The source's id, name and width, set through the setters.
    static std::shared_ptr<RollPaperInfo> create(const RollPaperInfo& source);

    bool operator==(const RollPaperInfo& other) const {
        return getId() == other.getId() && getName() == other.getName() &&
               getWidth_100mm() == other.getWidth_100mm();
    }
    bool operator!=(const RollPaperInfo& other) const { return !(*this == other); }
};

} // namespace qmk::model

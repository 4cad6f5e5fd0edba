// What the job options' fetch writes into the application's job
// configuration: the range of job box numbers the printer allows.
#pragma once

#include "qmk/common/Range.h"

#include <memory>

namespace qmk::model {

class IJobBoxConfiguration {
public:
    virtual ~IJobBoxConfiguration() = default;
    virtual void setBoxNumberRange(std::shared_ptr<Range> range) = 0;
};

} // namespace qmk::model

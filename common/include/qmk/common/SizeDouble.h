// An observable size of doubles.
#pragma once

#include "qmk/common/SizeDoubleBase.h"

#include <memory>

namespace qmk::model {

class SizeDouble : public SizeDoubleBase {
public:
    ~SizeDouble() override;
    static std::shared_ptr<SizeDouble> create();
    static std::shared_ptr<SizeDouble> create(double width, double height);
};

} // namespace qmk::model

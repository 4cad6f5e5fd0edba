// An observable margin of doubles.
#pragma once

#include "qmk/common/MarginDoubleBase.h"

#include <memory>

namespace qmk::model {

// Adds two shared-pointer factories to the four stored edges; the longer one takes them as left,
// top, right, bottom.
class MarginDouble : public MarginDoubleBase {
public:
    static std::shared_ptr<MarginDouble> create();
    static std::shared_ptr<MarginDouble> create(double left, double top, double right,
                                                double bottom);
};

} // namespace qmk::model

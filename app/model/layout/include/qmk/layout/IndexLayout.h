// The rows and columns of an index print and the range they may take. The
// limits are applied by the dialog that edits a copy, not by the setters.
#pragma once

#include "qmk/layout/IndexLayoutBase.h"

#include <memory>

namespace qmk::model {

class IndexLayout : public IndexLayoutBase {
public:
    static std::shared_ptr<IndexLayout> create();
    static std::shared_ptr<IndexLayout> create(uint32_t rows, uint32_t columns, uint32_t upperLimit,
                                               uint32_t lowerLimit);
};

} // namespace qmk::model

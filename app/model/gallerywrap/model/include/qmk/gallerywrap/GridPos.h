// A frame's column and row in the split grid, both from 0.
#pragma once

#include "qmk/gallerywrap/GridPosBase.h"

#include <memory>

namespace qmk::model {

class GridPos : public GridPosBase {
public:
    GridPos() = default;
    GridPos(int32_t column, int32_t row);
    static std::shared_ptr<GridPos> create(int32_t column, int32_t row);
    static std::shared_ptr<GridPos> create(const GridPos& other);
};

} // namespace qmk::model

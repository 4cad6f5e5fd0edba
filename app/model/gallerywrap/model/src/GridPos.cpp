/*
 * Builds a grid position from a column and a row; copying goes through the same create, so a copy
 * is an object of its own.
 */
#include "qmk/gallerywrap/GridPos.h"

namespace qmk::model {

GridPos::GridPos(int32_t column, int32_t row) {
    setForSelfColumn(column);
    setForSelfRow(row);
}

std::shared_ptr<GridPos> GridPos::create(int32_t column, int32_t row) {
    return qmk::createInstance<GridPos, GridPosBase>(column, row);
}

std::shared_ptr<GridPos> GridPos::create(const GridPos& other) {
    return create(other.getColumn(), other.getRow());
}

} // namespace qmk::model

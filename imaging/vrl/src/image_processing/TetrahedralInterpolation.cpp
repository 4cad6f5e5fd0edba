// Preparing the cell tables of the tetrahedral interpolation.
#include "vrl/image_processing/TetrahedralInterpolation.h"

#include "vrl/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace vrl {

template <typename T>
void TetrahedralInterpolation<T>::Initialize(const Vector<T>& grid, int numGrid, double maxValue) {
    if (numGrid < 2) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Tetrahedralinterpolation::Initialize(), numGrid must be greater "
                        "than or equal to 2");
    }
    const uint64_t g = static_cast<uint64_t>(numGrid);
    // Codes below numGrid - 2 would give cells of width 0 (a zero step).
    if (!std::isfinite(maxValue) || maxValue < static_cast<double>(g - 2) ||
        maxValue >= 4294967296.0) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Tetrahedralinterpolation::Initialize(), maxValue must be a "
                        "code of at least numGrid - 2");
    }
    uint64_t nodes = 0;
    if (__builtin_mul_overflow(g, g, &nodes) || __builtin_mul_overflow(nodes, g, &nodes) ||
        __builtin_mul_overflow(nodes, uint64_t(3), &nodes) || grid.size() < nodes) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Tetrahedralinterpolation::Initialize(), grid must hold "
                        "numGrid^3 x 3 values");
    }
    const uint64_t maxI = static_cast<uint64_t>(maxValue);
    const uint64_t step = (maxI + 1) / (g - 1);
    const uint64_t last = g - 1;

    Vector<unsigned long> cellOfCode(maxI + 1, 0);
    Vector<unsigned long> nodePosition(g, 0);
    Vector<unsigned long> cellWidth(g - 1, 0);
    for (uint64_t k = 0; k + 1 < g; ++k) {
        const uint64_t start = k * step;
        uint64_t width = (k + 1) * step > maxI ? maxI - start : step;
        // A last cell that would end on its own start is given width 1.
        cellWidth[k] = width > 0 ? width : 1;
    }
    for (uint64_t v = 0; v <= maxI; ++v) {
        // Codes past the last node (a step that does not divide the range)
        // stay in the top cell.
        const uint64_t cell = v / step;
        cellOfCode[v] = cell < last ? cell : last;
    }
    for (uint64_t k = 0; k < g; ++k) {
        nodePosition[k] = k * step;
    }

    // Cells and fractions of every 16-bit code, computed as the lookup does.
    Vector<uint32_t> codeCell;
    Vector<double> codeFraction;
    if (maxI <= 65535) {
        codeCell.Create(65536);
        codeFraction.Create(65536);
        for (uint64_t v = 0; v <= 65535; ++v) {
            const uint64_t i = cellOfCode[v < maxI ? v : maxI];
            const uint64_t w = i < last - 1 ? i : last - 1;
            codeCell[v] = static_cast<uint32_t>(i);
            codeFraction[v] = (static_cast<double>(v) - static_cast<double>(nodePosition[i])) /
                              static_cast<double>(cellWidth[w]);
        }
    }

    // Where the cells are 2^shift codes wide, the codes of all but the top
    // cell (which ends at maxValue and may be narrower) find their cell and
    // fraction in their bits; the bits give exactly the tables' values,
    // which is checked for every such code.
    uint64_t shiftLimit = 0;
    uint64_t shift = 0;
    while (shift < 16 && (uint64_t(1) << shift) < step) {
        ++shift;
    }
    if (codeCell.size() != 0 && (uint64_t(1) << shift) == step && last >= 2) {
        const uint64_t limit = std::min<uint64_t>((last - 1) * step, maxI + 1);
        const uint64_t mask = step - 1;
        const double scale = std::ldexp(1.0, -static_cast<int>(shift));
        bool same = true;
        for (uint64_t v = 0; v < limit && same; ++v) {
            same = codeCell[v] == (v >> shift) &&
                   codeFraction[v] == static_cast<double>(v & mask) * scale;
        }
        if (same) {
            shiftLimit = limit;
        }
    }

    // With code tables, the codes below shiftLimit find their cell in their
    // bits and every other one in the tables, which then keep only the codes
    // from shiftLimit on; the per-code cells of operator() are the same
    // values as the tables' (a 17-point 16-bit table keeps its top cell's
    // 4,096 codes instead of three tables of 65,536).
    if (codeCell.size() != 0) {
        const uint64_t kept = 65536 - shiftLimit;
        Vector<uint32_t> cellTail(kept, 0);
        Vector<double> fractionTail(kept, 0.0);
        std::copy(codeCell.data() + shiftLimit, codeCell.data() + 65536, cellTail.data());
        std::copy(codeFraction.data() + shiftLimit, codeFraction.data() + 65536,
                  fractionTail.data());
        codeCell = cellTail;
        codeFraction = fractionTail;
        cellOfCode = Vector<unsigned long>();
    }

    grid_ = grid;
    shiftLimit_ = shiftLimit;
    cellShift_ = shift;
    cellMask_ = shiftLimit > 0 ? step - 1 : 0;
    cellScale_ = std::ldexp(1.0, -static_cast<int>(shift));
    codeCell_ = codeCell;
    codeFraction_ = codeFraction;
    cellOfCode_ = cellOfCode;
    nodePosition_ = nodePosition;
    cellWidth_ = cellWidth;
    numGrid_ = g;
    maxValue_ = maxValue;
    numGrid2_ = g * g;
    maxI_ = maxI;
}

template class TetrahedralInterpolation<double>;

} // namespace vrl

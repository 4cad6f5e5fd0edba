// The pool runs of the row loops: one task type for every caller's function.
#include "vrl/core/ParallelFor.h"

namespace vrl::detail {

void RunPieceLoop(const PieceLoop& loop) {
    RunTasks(loop.pieces, [&loop](int64_t i) {
        const int64_t first = loop.begin + loop.n * i / loop.pieces;
        const int64_t last = loop.begin + loop.n * (i + 1) / loop.pieces;
        if (first < last) {
            loop.call(loop.function, first, last);
        }
    });
}

void RunChunkLoop(const ChunkLoop& loop) {
    RunTasks(loop.chunks, [&loop](int64_t c) {
        const int64_t first = c * loop.chunkSize;
        loop.call(loop.function, c, first, std::min(loop.count, first + loop.chunkSize));
    });
}

} // namespace vrl::detail

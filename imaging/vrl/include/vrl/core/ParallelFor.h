// The row loops of the library. SerialFor (behind Matrix::DoForEachRow) runs
// serially on the calling thread in increasing order. ParallelFor and
// ParallelRange spread rows over the library's thread pool: row functions
// must not depend on the order of rows or write anything another row
// writes; each row's result is then the same at any thread count.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/ThreadPool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vrl {

template <typename T> class VectorC;

// f(row, matrix) for the rows of the region of interest, clipped to the
// matrix; an empty function object throws std::bad_function_call.
void SerialFor(const Matrix& m, const std::function<void(int, const Matrix&)>& f);
void SerialFor(Matrix& m, const std::function<void(int, Matrix&)>& f);

namespace detail {
// Below this many elements a loop runs on the calling thread.
constexpr int64_t kMinParallelElements = 4096;

// The loops below hand the pool one task type whatever the caller's
// function: the function's address and a plain call into it, so that only
// that call is made per function and the pool's task wrapper exists once.
inline void* FunctionAddress(const auto& f) {
    return const_cast<void*>(static_cast<const void*>(std::addressof(f)));
}

// f(first, last) for the pieces [first, last) of the n indices from begin.
struct PieceLoop {
    int64_t begin;
    int64_t n;
    int64_t pieces;
    void* function;
    void (*call)(void* function, int64_t first, int64_t last);
};
template <typename F> void CallPiece(void* function, int64_t first, int64_t last) {
    (*static_cast<F*>(function))(first, last);
}
// Runs the loop's pieces on the pool.
void RunPieceLoop(const PieceLoop& loop);

// f(chunk, first, last) for the chunks of chunkSize indices of [0, count).
struct ChunkLoop {
    int64_t count;
    int64_t chunkSize;
    int64_t chunks;
    void* function;
    void (*call)(void* function, int64_t chunk, int64_t first, int64_t last);
};
template <typename F> void CallChunk(void* function, int64_t chunk, int64_t first, int64_t last) {
    (*static_cast<F*>(function))(chunk, first, last);
}
// Runs the loop's chunks on the pool.
void RunChunkLoop(const ChunkLoop& loop);

// f(first, last) over about piecesPerThread pieces a thread of [begin, end).
template <typename F>
inline void RunPieces(int64_t begin, int64_t end, int64_t elementsPerIndex, int piecesPerThread,
                      F&& f) {
    const int64_t n = end - begin;
    if (n <= 0) {
        return;
    }
    const int threads = ThreadPool::ThreadCount();
    if (threads <= 1 || n < 2 ||
        n * std::max<int64_t>(elementsPerIndex, 1) < kMinParallelElements) {
        f(begin, end);
        return;
    }
    const int64_t pieces = std::min<int64_t>(n, int64_t(threads) * piecesPerThread);
    const PieceLoop loop{begin, n, pieces, FunctionAddress(f),
                         &CallPiece<std::remove_reference_t<F>>};
    RunPieceLoop(loop);
}

} // namespace detail

// f(first, last) over pieces [first, last) of [begin, end) that together
// cover it once, run on the pool. elementsPerIndex is the work of one index
// (for instance the elements of a row): small loops run serially. The pieces
// depend on the thread count; use ParallelChunks where a result is combined
// from the pieces.
template <typename F>
inline void ParallelRange(int64_t begin, int64_t end, int64_t elementsPerIndex, F&& f) {
    detail::RunPieces(begin, end, elementsPerIndex, 4, std::forward<F>(f));
}

// ParallelRange for loops in which every index is costly (a row of a
// per-pixel colour conversion) beside what a piece sets up for itself: up to
// sixteen pieces a thread instead of four, so that the pieces taken last are
// short and the loop does not wait long on the thread that took the last.
template <typename F>
inline void ParallelRangeFine(int64_t begin, int64_t end, int64_t elementsPerIndex, F&& f) {
    detail::RunPieces(begin, end, elementsPerIndex, 16, std::forward<F>(f));
}

// f(chunk, first, last) for the chunks [first, last) of chunkSize indices
// (the last one shorter) of [0, count), on the pool. The chunks do not
// depend on the thread count, so per-chunk partial results combined in
// chunk order give the same value at any thread count.
template <typename F> inline void ParallelChunks(int64_t count, int64_t chunkSize, F&& f) {
    if (count <= 0) {
        return;
    }
    chunkSize = std::max<int64_t>(chunkSize, 1);
    const int64_t chunks = (count + chunkSize - 1) / chunkSize;
    const detail::ChunkLoop loop{count, chunkSize, chunks, detail::FunctionAddress(f),
                                 &detail::CallChunk<std::remove_reference_t<F>>};
    detail::RunChunkLoop(loop);
}

// f(row) for the rows of the region of interest (clipped to the matrix), on
// the pool.
template <typename F> inline void ParallelFor(const Matrix& m, F&& f) {
    int begin = 0;
    int end = 0;
    RoiRows(m, begin, end);
    ParallelRange(begin, end, int64_t(m.cols()) * std::max(m.channels(), 1),
                  [&](int64_t first, int64_t last) {
                      for (int64_t row = first; row < last; ++row) {
                          f(static_cast<int>(row));
                      }
                  });
}

// f(i, pointer to element i) for every element of a vector, on the pool.
template <typename T, typename F> inline void ParallelFor(VectorC<T>& v, F&& f) {
    T* p = v.data();
    ParallelRange(0, static_cast<int64_t>(v.size()), 1, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            f(static_cast<std::size_t>(i), p + i);
        }
    });
}

} // namespace vrl

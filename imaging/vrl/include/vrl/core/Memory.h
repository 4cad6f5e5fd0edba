// The library's allocator with its size ceiling and global lock, and block copies.
#pragma once

#include <cstddef>
#include <mutex>

namespace vrl {

// Serialises every allocation and release made by the library. Each engine
// links its own copy of the library, so each engine has its own lock.
extern std::recursive_mutex g_mtx;

// Largest block the library hands out, in bytes.
inline constexpr std::size_t kMaxDataSize = 60000000000ULL;

// Throws SIZE_ERROR when size exceeds kMaxDataSize.
void EnsureDataSize(std::size_t size);

// Uninitialised block under g_mtx; null for size 0 (no lock taken). Throws
// SIZE_ERROR above the ceiling, MEMORY_ERROR when the system has no memory.
void* Alloc(std::size_t size);
void Free(void* p) noexcept;

// The allocation used for pixel buffers (same rules as Alloc; blocks are
// aligned to 16 bytes). Large blocks let go are kept, within a limit, for
// the next request of about their size, so buffers of one band are reused
// by the next; ReleaseKeptBlocks gives them back to the system.
void* AllocAligned(std::size_t size);
void FreeAligned(void* p) noexcept;
void ReleaseKeptBlocks() noexcept;

// Scratch for the work of one scope on one thread (the rows or columns a
// piece of a loop sets aside): taken from blocks the thread keeps, one on
// top of the other, so that a pool worker reuses the same memory from piece
// to piece and from band to band. From malloc, each worker's scratch would
// grow a C-library heap of the worker's own, which keeps its top long after
// the band. A thread keeps about the most scratch it has held at once;
// ReleaseKeptBlocks gives back the blocks of every thread that holds none.
// Pieces are let go on the thread that took them, in the reverse order
// (one let go early is reclaimed once those above it are). Requests above
// kMaxThreadScratch take a block of their own from AllocAligned. Aligned
// to 16 bytes as AllocAligned's blocks are; null for size 0. Throws as
// AllocAligned does.
inline constexpr std::size_t kMaxThreadScratch = std::size_t{1} << 20;
void* TakeScratch(std::size_t size);
void GiveScratch(void* p) noexcept;

// Copies bytes; a null target throws MEMORY_ERROR before anything is copied.
void CopyBytes(const void* source, void* target, std::size_t bytes);
template <typename T = void> inline void CopyTo(const T* source, T* target, std::size_t bytes) {
    CopyBytes(source, target, bytes);
}

// Copies or clears a run of bytes within a buffer of bufferBytes. In a
// buffer larger than the caches (a band's rows, a whole image) the lines
// written are not read back from them, so a long run is written with stores
// that go straight to memory and are not read in first: a copy moves two
// thirds of the bytes a plain one does. Short runs and small buffers take
// memcpy and memset. The runs must not overlap; the bytes written are the
// same either way, and visible to other threads once the caller's task ends.
void StreamBytes(const void* source, void* target, std::size_t bytes,
                 std::size_t bufferBytes) noexcept;
void StreamZeros(void* target, std::size_t bytes, std::size_t bufferBytes) noexcept;

// Copies min(sourceCount, targetCount) elements as raw bytes; nothing happens
// for a null source or nothing to copy; a null target with something to copy
// throws MEMORY_ERROR.
void CloneMemoryBytes(const void* source, std::size_t sourceCount, void* target,
                      std::size_t targetCount, std::size_t elementSize);

template <typename T>
void CloneMemory(const T* source, std::size_t sourceCount, T* target, std::size_t targetCount) {
    CloneMemoryBytes(source, sourceCount, target, targetCount, sizeof(T));
}

} // namespace vrl

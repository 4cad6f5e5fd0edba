// The library's allocator: size ceiling, one global lock, block copies.
#include "vrl/core/Memory.h"

#include "vrl/core/Exception.h"

#include <cstdlib>
#include <cstring>

namespace vrl {

std::recursive_mutex g_mtx;

void EnsureDataSize(std::size_t size) {
    if (size > kMaxDataSize) {
        throw Exception(Exception::SIZE_ERROR, "Error in EnsureDataSize, data size is too large.");
    }
}

void* Alloc(std::size_t size) {
    EnsureDataSize(size);
    if (size == 0) {
        return nullptr;
    }
    void* p = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(g_mtx);
        p = std::malloc(size);
    }
    if (p == nullptr) {
        throw Exception(Exception::MEMORY_ERROR, "Error in Alloc, malloc failed");
    }
    return p;
}

void Free(void* p) noexcept {
    std::lock_guard<std::recursive_mutex> lock(g_mtx);
    std::free(p);
}

void* AllocAligned(std::size_t size) {
    EnsureDataSize(size);
    if (size == 0) {
        return nullptr;
    }
    return Alloc(size);
}

void FreeAligned(void* p) noexcept {
    std::lock_guard<std::recursive_mutex> lock(g_mtx);
    Free(p);
}

void CopyBytes(const void* source, void* target, std::size_t bytes) {
    if (target == nullptr) {
        throw Exception(Exception::MEMORY_ERROR, "Error in CopyTo, failed copy");
    }
    if (bytes != 0 && source != nullptr) {
        std::memcpy(target, source, bytes);
    }
}

void CloneMemoryBytes(const void* source, std::size_t sourceCount, void* target,
                      std::size_t targetCount, std::size_t elementSize) {
    const std::size_t count = sourceCount < targetCount ? sourceCount : targetCount;
    if (source == nullptr || count == 0) {
        return;
    }
    if (target == nullptr) {
        throw Exception(Exception::MEMORY_ERROR, "Error in CloneMemory, failed copy");
    }
    std::memcpy(target, source, count * elementSize);
}

} // namespace vrl

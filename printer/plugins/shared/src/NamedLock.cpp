// Named locks: lock files in the private runtime folder holding the
// foundation's named locks (open-file-description locks), which serialise
// threads and processes alike and die with the process that holds them.
#include "dp/plugin/shared/NamedLock.h"

#include "qmk/base/NamedLock.h"
#include "qmk/base/PrivateFolders.h"

#include <cstring>
#include <memory>
#include <new>

namespace admbase {

namespace {

struct LockHandle {
    explicit LockHandle(const char_t* path)
        : lock(path) {}
    qmk::base::NamedLock lock;
};

// "//a/./b/" -> "/a/b": the name as a path, without doubled separators, "."
// components and a trailing separator.
std::string standardisedPath(const std::string& name) {
    std::string out;
    size_t i = 0;
    while (i < name.size()) {
        const size_t slash = name.find('/', i);
        const size_t end = slash == std::string::npos ? name.size() : slash;
        const std::string piece = name.substr(i, end - i);
        if (!piece.empty() && piece != ".") {
            if (!out.empty() || name[0] == '/')
                out += '/';
            out += piece;
        }
        i = end + 1;
    }
    if (out.empty() && !name.empty())
        out.assign(1, name[0] == '/' ? '/' : '.');
    return out;
}

// 64-bit FNV-1a: the same in every deliverable that names a lock.
uint64_t fnv1a(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

char_t* createMutexName(const char_t* folder, const char_t* name, char_t* buffer, size_t size) {
    if (folder == nullptr || name == nullptr || buffer == nullptr)
        return nullptr;
    const std::string standard = standardisedPath(name);
    if (standard.size() >= 1024)
        return nullptr;
    const int written = snprintfMac(buffer, size < 1024 ? size : 1024, "%s/%lu", folder,
                                    static_cast<unsigned long>(fnv1a(standard)));
    return written < 0 ? nullptr : buffer;
}

char_t* create_standard_mutex_name(const char_t* name, char_t* buffer, size_t size) {
    if (name == nullptr || buffer == nullptr)
        return nullptr;
    const std::string runtime = qmk::base::privateRuntimeFolder();
    char_t program[1024];
    if (runtime.empty() || getBundleId(program, sizeof program) == nullptr)
        return nullptr;
    char_t folder[1024];
    if (snprintfMac(folder, sizeof folder, "%s/%s", runtime.c_str(), program) < 0)
        return nullptr;
    return createMutexName(folder, name, buffer, size);
}

int multi_thread_lock(const char_t* path, void** handle, uint32_t timeoutMs) {
    if (path == nullptr || handle == nullptr || *path == '\0')
        return kLockBadArgument;
    std::string folder = path;
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        folder.resize(slash);
        if (!qmk::base::makeFolders(folder, 0700))
            return kLockNotCreated;
    }
    std::unique_ptr<LockHandle> held(new (std::nothrow) LockHandle(path));
    if (!held || !held->lock.isOpen())
        return kLockNotCreated;
    // The callers' rule: a time-out of 0 never takes the lock.
    if (timeoutMs == 0 || !held->lock.lock(timeoutMs))
        return kLockTimedOut;
    *handle = held.release();
    return kLockTaken;
}

bool takeStandardLock(const char_t* name, void** handle) {
    char_t path[1024];
    return create_standard_mutex_name(name, path, sizeof path) != nullptr &&
           multi_thread_lock(path, handle, kLockTimeoutMs) == kLockTaken;
}

bool multi_thread_unlock(void* handle) {
    delete static_cast<LockHandle*>(handle); // closing the lock file releases its lock
    return true;
}

void* create_multi_thread_mutex(const char_t*) {
    return nullptr;
}
int delete_multi_thread_mutex(void*) {
    return 0;
}
int multi_process_lock(const char_t*, void**, uint32_t) {
    return 0;
}
bool multi_process_unlock(void*) {
    return true;
}

} // namespace admbase

// Named locks: lock files in the private runtime folder holding the
// foundation's named locks (open-file-description locks), which serialise
// threads and processes alike and die with the process that holds them.
#pragma once

#include "dp/plugin/shared/AdmBase.h"

#include <cstddef>
#include <cstdint>

namespace admbase {

// Lock files. createMutexName: folder + "/" + the FNV-1a hash of the name
// (standardised as a path) in decimal. create_standard_mutex_name: the same
// in the private runtime folder's subfolder named after the program. Null on
// any failure.
char_t* createMutexName(const char_t* folder, const char_t* name, char_t* buffer, size_t size);
char_t* create_standard_mutex_name(const char_t* name, char_t* buffer, size_t size);

enum LockResult : int {
    kLockTaken = 0,
    kLockTimedOut = 1,
    kLockNotCreated = 2,
    kLockBadArgument = 3
};
// Takes the lock file's lock (qmk/base/NamedLock.h: an open-file-description
// lock, the file never reached through a link), waiting at most timeout ms
// (0 never takes it). A lock whose holder ended is free again. The parent
// folder is made (0700).
int multi_thread_lock(const char_t* path, void** handle, uint32_t timeoutMs);
// Releases the lock and frees the handle, which must not be used again.
bool multi_thread_unlock(void* handle);
// No-ops kept for the callers: null / 0 / 0 / true.
void* create_multi_thread_mutex(const char_t* name);
int delete_multi_thread_mutex(void* handle);
int multi_process_lock(const char_t* name, void** handle, uint32_t timeoutMs);
bool multi_process_unlock(void* handle);

// The lock names in use, each taken for 3000 ms.
inline constexpr char kLockQzwidsd[] = "qzwidsd";
inline constexpr char kLockComlog[] = "comlog";
inline constexpr char kLockPicott[] = "picott";
inline constexpr char kLockXmlpxd[] = "xmlpxd";
inline constexpr uint32_t kLockTimeoutMs = 3000;
// Takes the lock of that name (one of the above) in the standard folder,
// waiting at most kLockTimeoutMs; false when it cannot be had.
bool takeStandardLock(const char_t* name, void** handle);

} // namespace admbase

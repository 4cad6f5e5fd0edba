// The HCS functions the system calls, on lcms2. Every handle given out is
// kept in a registry and checked on the way back in; every function catches
// what it may throw, so nothing crosses the C boundary.
#include "hcs/HCSModule.h"

#include "HandleRegistry.h"
#include "Profile.h"
#include "ProfileEnumerator.h"
#include "Status.h"
#include "Transform.h"

#include <atomic>
#include <cstring>
#include <new>

using namespace cmm;

namespace {

// A context of the HCS_ functions; callers see the address of its number.
struct Context {
    // Must stay the first member: HCS_Initialize hands out the address of this number, while the
    // registry looks contexts up by the address of the whole Context. The two are equal only while
    // nothing stands before it.
    int32_t number;
};

// Built on first use. Each kind of handle has its own registry, so a profile handle passed where a
// transform is expected is simply not found.
HandleRegistry<Profile>& profiles() {
    static HandleRegistry<Profile> registry;
    return registry;
}
HandleRegistry<Transform>& transforms() {
    static HandleRegistry<Transform> registry;
    return registry;
}
HandleRegistry<ProfileEnumerator>& enumerators() {
    static HandleRegistry<ProfileEnumerator> registry;
    return registry;
}
HandleRegistry<Context>& contexts() {
    static HandleRegistry<Context> registry;
    return registry;
}

// Runs the body of an exported function and turns exceptions into status codes: failed allocations
// become kOutOfMemory, anything else kBadParameter. Bodies return their own statuses unchanged.
template <class F> int32_t guarded(F&& f) {
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kBadParameter;
    }
}

// Both tests on the version are needed: 0x04000000 is above the minimum but has 4 in its top byte,
// so it is refused. A null record is refused too.
bool isSupportedVersion(const hcsInitInfo* info) {
    // Any 3.x interface from 3.2 on.
    return info != nullptr && (info->version >> 24) == 3 && info->version >= kHcsInterfaceVersion;
}

// Only compares the address with the registered ones and never reads through it, so a stale or
// null context gives false.
bool isLiveContext(hcsContext context) {
    return contexts().find(context) != nullptr;
}

// A third descriptor is absent when it is null or points at no memory.
bool isAbsent(const hcsProfileDescriptor* d) {
    // A descriptor of any other location kind counts as present, even with an empty path, and is
    // then judged by Profile::open.
    return d == nullptr || (d->locationKind == kHcsLocationMemory && d->location.memory == nullptr);
}

// Shared by both create functions. The owner is the context the transform belongs to, or null for
// one made without a context. The handle is written only on success; otherwise the status of the
// first step that failed is returned.
int32_t createXform(const hcsProfileDescriptor* source, const hcsProfileDescriptor* destination,
                    const hcsProfileDescriptor* third, hcsXform* xform, uint32_t options,
                    uint16_t intent, const void* owner) {
    if (xform == nullptr)
        return kBadParameter;
    Status status = kOk;
    // These profiles are opened from the descriptors for this transform alone and are never
    // registered, so no caller holds a handle to them and HCSCloseProfile cannot reach them.
    auto src = Profile::open(source, status);
    if (!src)
        return status;
    auto dst = Profile::open(destination, status);
    if (!dst)
        return status;
    // Stays empty when there is no third descriptor, and Transform::create is then given an empty
    // pointer. A descriptor that is present but does not open fails the whole call.
    std::shared_ptr<Profile> via;
    if (!isAbsent(third)) {
        via = Profile::open(third, status);
        if (!via)
            return status;
    }
    auto t = Transform::create(std::move(src), std::move(dst), std::move(via), options, intent,
                               owner, status);
    if (!t)
        return status;
    *xform = reinterpret_cast<hcsXform>(transforms().add(std::move(t)));
    return kOk;
}

} // namespace

extern "C" {

// Checks the version and keeps no state, so the other functions do not depend on it having been
// called.
int32_t HCSInitialize(const hcsInitInfo* info) {
    return isSupportedVersion(info) ? kOk : kNotSupported;
}

// HCSInitialize sets nothing up, so there is nothing to undo. Open handles stay registered and
// must be closed one by one.
int32_t HCSTerminate() {
    return kOk;
}

// The output pointer and the mode are checked before the descriptor is opened, so a refused call
// reads no file. The profile handle is left untouched on failure.
int32_t HCSOpenProfile(const hcsProfileDescriptor* descriptor, hcsProfileRef* profile,
                       int32_t mode) {
    return guarded([&]() -> int32_t {
        if (profile == nullptr)
            return kBadParameter;
        if (mode != kHcsOpenReadOnly)
            return kNotSupported;
        Status status = kOk;
        auto p = Profile::open(descriptor, status);
        if (!p)
            return status;
        *profile = reinterpret_cast<hcsProfileRef>(profiles().add(std::move(p)));
        return kOk;
    });
}

// Drops the registry's share of the profile. A call on another thread that has already found it
// keeps it alive until that call returns. Closing the same handle twice gives kBadParameter the
// second time.
int32_t HCSCloseProfile(hcsProfileRef profile) {
    return guarded([&]() -> int32_t { return profiles().remove(profile) ? kOk : kBadParameter; });
}

int32_t HCSGetProfileInfo(hcsProfileRef profile, hcsProfileInfo* info) {
    return guarded([&]() -> int32_t {
        auto p = profiles().find(profile);
        if (!p || info == nullptr)
            return kBadParameter;
        p->header(*info);
        return kOk;
    });
}

// Meant to be called twice: with a null text to learn the size, then with a buffer whose capacity
// is passed in size. For the text "sRGB" the length is 4 and the size 5; a buffer of 4 gets
// kBufferTooSmall, and size is set to 5.
int32_t HCSGetTagText(hcsProfileRef profile, uint32_t tag, int32_t mode, uint32_t* size,
                      uint32_t* length, char* text) {
    return guarded([&]() -> int32_t {
        auto p = profiles().find(profile);
        if (!p || size == nullptr)
            return kBadParameter;
        if (mode != kHcsTextUTF8)
            return kNotSupported;
        std::string value;
        const Status status = p->tagText(tag, value);
        if (status != kOk)
            return status;
        // The size counts the terminating NUL; the length does not.
        const uint32_t needed = uint32_t(value.size() + 1);
        // Written before the buffer is looked at, so the caller learns the length even when the
        // buffer is too small.
        if (length != nullptr)
            *length = uint32_t(value.size());
        if (text == nullptr) {
            *size = needed;
            return kOk;
        }
        if (*size < needed) {
            *size = needed;
            return kBufferTooSmall;
        }
        // Copies the terminating NUL along with the text, since needed counts it.
        std::memcpy(text, value.c_str(), needed);
        *size = needed;
        return kOk;
    });
}

int32_t HCSGetProfileEnumerator(hcsProfileEnumerator* enumerator, const char* folder) {
    return guarded([&]() -> int32_t {
        if (enumerator == nullptr)
            return kBadParameter;
        Status status = kOk;
        auto e = ProfileEnumerator::scan(folder, status);
        if (!e)
            return status;
        *enumerator = reinterpret_cast<hcsProfileEnumerator>(enumerators().add(std::move(e)));
        return kOk;
    });
}

// Callers first pass index 0 to have it replaced by the count, then ask for single descriptors.
// The descriptor may be null in the first case, because it is checked only after the count has
// been answered.
int32_t HCSGetProfileDescriptor(hcsProfileEnumerator enumerator, uint32_t* index,
                                hcsProfileDescriptor* descriptor) {
    return guarded([&]() -> int32_t {
        auto e = enumerators().find(enumerator);
        if (!e || index == nullptr)
            return kBadParameter;
        // Index 0 asks for the number of profiles.
        if (*index == 0) {
            *index = uint32_t(e->count());
            return kOk;
        }
        if (descriptor == nullptr)
            return kBadParameter;
        return e->descriptor(*index, *descriptor);
    });
}

int32_t HCSDisposeProfileEnumerator(hcsProfileEnumerator enumerator) {
    return guarded(
        [&]() -> int32_t { return enumerators().remove(enumerator) ? kOk : kBadParameter; });
}

// The progress callback and the number after it are ignored. The null owner means that no
// HCS_Terminate ends this transform; it lives until it is disposed of.
int32_t HCSCreateColorMatchingXform(const hcsProfileDescriptor* source,
                                    const hcsProfileDescriptor* destination,
                                    const hcsProfileDescriptor* third, hcsXform* xform,
                                    hcsProgressProc, int32_t, uint32_t options, uint16_t intent) {
    return guarded([&]() -> int32_t {
        return createXform(source, destination, third, xform, options, intent, nullptr);
    });
}

int32_t HCSMatchPixmap(hcsXform xform, const hcsPixmap* source, hcsPixmap* destination,
                       hcsProgressProc, int32_t) {
    return guarded([&]() -> int32_t {
        // The shared pointer held here keeps the transform alive through the matching, even if
        // another thread disposes of the handle meanwhile.
        auto t = transforms().find(xform);
        return t ? t->matchPixmap(source, destination) : kBadParameter;
    });
}

int32_t HCSDisposeXform(hcsXform xform) {
    return guarded([&]() -> int32_t { return transforms().remove(xform) ? kOk : kBadParameter; });
}

int32_t HCS_Initialize(const hcsInitInfo* info, hcsUserContext*, hcsContext* context) {
    return guarded([&]() -> int32_t {
        if (context == nullptr)
            return kBadParameter;
        if (!isSupportedVersion(info))
            return kNotSupported;
        // Atomic, so contexts made at the same time on different threads still get different
        // numbers, counting from 1.
        static std::atomic<int32_t> next{1};
        auto c = std::make_shared<Context>(Context{next++});
        *context = &contexts().add(std::move(c))->number;
        return kOk;
    });
}

int32_t HCS_Terminate(hcsContext context) {
    return guarded([&]() -> int32_t {
        // This check must come before the removal below: a null context would otherwise equal the
        // null owner of every transform made by HCSCreateColorMatchingXform and remove them all.
        if (!isLiveContext(context))
            return kBadParameter;
        // Transforms the context still holds end with it.
        transforms().removeIf([&](const Transform& t) { return t.owner() == context; });
        contexts().remove(context);
        return kOk;
    });
}

// Records the context as the owner, which is how HCS_Terminate later finds the transform.
int32_t HCS_CreateColorMatchingXform(hcsContext context, const hcsProfileDescriptor* source,
                                     const hcsProfileDescriptor* destination,
                                     const hcsProfileDescriptor* third, hcsXform* xform,
                                     hcsProgressProc, int32_t, uint32_t options, uint16_t intent) {
    return guarded([&]() -> int32_t {
        if (!isLiveContext(context))
            return kBadParameter;
        return createXform(source, destination, third, xform, options, intent, context);
    });
}

// Both handles must be live. The colours and their count are handed to the transform as they are.
int32_t HCS_MatchColors(hcsContext context, hcsXform xform, const hcsColor16* source,
                        hcsColor16* destination, uint32_t count) {
    return guarded([&]() -> int32_t {
        if (!isLiveContext(context))
            return kBadParameter;
        auto t = transforms().find(xform);
        return t ? t->matchColors(source, destination, count) : kBadParameter;
    });
}

// Has to be called before HCS_Terminate: afterwards the context is no longer live and its
// transforms are already gone, so the call gives kBadParameter.
int32_t HCS_DisposeXform(hcsContext context, hcsXform xform) {
    return guarded([&]() -> int32_t {
        if (!isLiveContext(context))
            return kBadParameter;
        return transforms().remove(xform) ? kOk : kBadParameter;
    });
}

} // extern "C"

// What a factory plug-in needs to hand out its objects: a reference-counted
// object whose first member points at its function table, the standard
// AddRef and Release entries over it, the answer to QueryInterface for the
// plug-in's one interface, and the factory's identifier check.
#pragma once

#include "dp/FactoryPlugIn.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace dp::plugin {

struct CountedObject {
    const void* table;
    std::atomic<uint32_t> references{1};
};

inline uint32_t addRef(void* self) {
    return ++static_cast<CountedObject*>(self)->references;
}

inline uint32_t release(void* self) {
    auto* object = static_cast<CountedObject*>(self);
    const uint32_t left = --object->references;
    if (left == 0)
        delete object;
    return left;
}

// True when both texts name the same identifier (letter case aside).
inline bool sameId(const char* text, const char* expected) {
    DpUuidBytes a{}, b{};
    return dp::uuidFromString(text, &a) && dp::uuidFromString(expected, &b) && dp::uuidEqual(a, b);
}

// QueryInterface: a new object of the interface table when the identifier
// asked for is the plug-in's interface, else -1 and null.
inline int32_t answerQuery(DpUuidBytes asked, const char* interfaceId, const void* interfaceTable,
                           void** out) {
    if (out == nullptr)
        return -1;
    *out = nullptr;
    DpUuidBytes wanted{};
    if (!dp::uuidFromString(interfaceId, &wanted) || !dp::uuidEqual(wanted, asked))
        return -1;
    auto* object = new (std::nothrow) CountedObject{interfaceTable};
    if (object == nullptr)
        return -1;
    *out = object;
    return 0;
}

// The factory: a new instance object for the plug-in's own factory and type
// identifiers, null for any other.
inline void* createInstance(const char* factoryId, const char* typeId, const char* ownFactoryId,
                            const char* ownTypeId, const void* instanceTable) {
    if (!sameId(factoryId, ownFactoryId) || !sameId(typeId, ownTypeId))
        return nullptr;
    return new (std::nothrow) CountedObject{instanceTable};
}

} // namespace dp::plugin

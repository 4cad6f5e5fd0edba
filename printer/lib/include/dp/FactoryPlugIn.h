// The contract of a factory plug-in: a loadable module that exports one
// factory function under DP_PLUGIN_FACTORY_SYMBOL. A loader opens the module
// by path, asks the factory for an instance of a type, asks the instance for
// an interface by identifier and releases the instance; the interface keeps
// its own reference until the loader calls its Release entry.
//
// An instance and an interface are both pointers to a pointer to a function
// table whose first four pointer-sized entries are the same for every
// interface: reserved (null), QueryInterface, AddRef and Release. Entries
// from 4 on belong to the interface.
#pragma once

#include <cstdint>

extern "C" {

// A 16-byte identifier in the byte order of its text form.
struct DpUuidBytes {
    uint8_t bytes[16];
};

// The entries every function table starts with.
struct DpPlugInHeader {
    void* reserved;
    // Stores a new reference to the interface with the identifier in *out and
    // returns 0; returns a negative value and stores null when there is none.
    int32_t (*queryInterface)(void* self, DpUuidBytes interfaceId, void** out);
    uint32_t (*addRef)(void* self);
    // Drops one reference; the object goes when the last one is dropped.
    uint32_t (*release)(void* self);
};

// The exported factory: a new instance of the type made by the factory, or
// null when the module has no such factory or type. Both identifiers are
// UUID texts ("5169F119-34D1-4EB0-9E46-8BA0D33D5065"), compared without
// regard to case.
typedef void* (*DpPlugInFactoryFunction)(const char* factoryId, const char* typeId);

} // extern "C"

#define DP_PLUGIN_FACTORY_SYMBOL "DpPlugInCreateInstance"

namespace dp {

// Reads a UUID text (8-4-4-4-12 hexadecimal digits, either case) into bytes;
// false for any other text.
inline bool uuidFromString(const char* text, DpUuidBytes* out) {
    if (text == nullptr || out == nullptr)
        return false;
    int n = 0;
    for (int i = 0; text[i] != '\0'; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-')
                return false;
            continue;
        }
        const char c = text[i];
        int v = 0;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return false;
        if (n >= 32)
            return false;
        if (n % 2 == 0)
            out->bytes[n / 2] = static_cast<uint8_t>(v << 4);
        else
            out->bytes[n / 2] = static_cast<uint8_t>(out->bytes[n / 2] | v);
        ++n;
    }
    return n == 32;
}

inline bool uuidEqual(const DpUuidBytes& a, const DpUuidBytes& b) {
    for (int i = 0; i < 16; ++i)
        if (a.bytes[i] != b.bytes[i])
            return false;
    return true;
}

} // namespace dp

// Tetrahedral interpolation through three-input colour tables. A work record
// describes the grid and precomputes, for every possible input sample, the
// cell it falls in and its position inside the cell; FSHExec then runs pixels
// through a caller-supplied table.
//
// Every function returns 0 for success, -1 for a bad argument or a failure
// and -2 when memory runs out.
#pragma once

#include <cstddef>
#include <cstdint>

#define QZMQTCC_FSH_API __attribute__((visibility("default")))

extern "C" {

// Format word bits.
inline constexpr uint16_t kFshAxis0 = 0x8000;
inline constexpr uint16_t kFshAxis1 = 0x4000;
inline constexpr uint16_t kFshAxis2 = 0x2000;
inline constexpr uint16_t kFshExecutable = 0x1000;
inline constexpr uint16_t kFshNoWidthTables = 0x0100;
// Output and table types (bits 0-4).
inline constexpr uint16_t kFshU8 = 0x00;
inline constexpr uint16_t kFshU16 = 0x01;
inline constexpr uint16_t kFshS16 = 0x02;
inline constexpr uint16_t kFshU32 = 0x04;
inline constexpr uint16_t kFshS32 = 0x08;
inline constexpr uint16_t kFshDouble = 0x10;

struct FSHPARAM {
    uint16_t format;
    uint16_t inputBits; // 1..8: 8-bit samples; 9..16: 16-bit samples
    int16_t outputs;    // values per table node and per output pixel
    uint16_t nodes0;
    uint16_t nodes1;
    uint16_t nodes2;
    // Node positions in input-sample units, strictly increasing; null means
    // evenly divided over the input range.
    const uint16_t* positions0;
    const uint16_t* positions1;
    const uint16_t* positions2;
};

// Size of the work record FSHAlloc hands out.
inline constexpr size_t kFshWorkSize = 192;

// Builds a work record into an empty slot. A failure after the record exists
// leaves it in the slot; the caller then releases it with FSHFree.
QZMQTCC_FSH_API int FSHAlloc(void** work, const FSHPARAM* param);
QZMQTCC_FSH_API int FSHFree(void** work);
// Interpolates count pixels; input step in samples, output step in values.
QZMQTCC_FSH_API int FSHExec(void** work, const void* input, void* output, const void* table,
                            uint32_t count, uint32_t inputStep, uint32_t outputStep);
// Reorders a three-output table: axis order 2 exchanges the first and the
// third axis, channel order 2 reverses the three values of each node.
QZMQTCC_FSH_API int FSHTable(void** work, const void* source, void* destination, uint32_t axisOrder,
                             uint32_t channelOrder);

} // extern "C"

// The MIT record exports: the record read through its map, written back and
// released.
#pragma once

#include "dp/media/MediaExchangeRecords.h"

#include <cstdint>

extern "C" {

uint32_t ReadMitFile(const char* mitPath, const char* mapPath, mitInfo** out, uint64_t* masks);
uint32_t WriteMitFile(const char* mitPath, const char* mapPath, const mitInfo* record,
                      uint64_t* masks);
uint32_t ReleaseMitData(mitInfo* record);

} // extern "C"

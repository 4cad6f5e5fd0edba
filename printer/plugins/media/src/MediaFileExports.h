// The media file exports: the pop header, HMI and HMN files read, written
// and released on the computer.
#pragma once

#include "dp/media/MediaExchangeRecords.h"
#include "dp/media/MediaRecords.h"

#include <cstdint>

extern "C" {

// The record comes back through out, so the caller passes the address of its own popHeader
// pointer; ReleasePopHeaderData takes that pointer back.
uint32_t ReadPopHeaderFile(const char* path, popHeader** out);
uint32_t ReleasePopHeaderData(popHeader* data);
uint32_t WritePopHeaderFile(const char* path, const popHeader* data);
uint32_t ReadHmiFile(const char* path, hmiData** out);
uint32_t ReleaseHmiData(hmiData* data);
uint32_t WriteHmiFile(const char* path, const hmiData* data);
// _tagHMI_DATA_EX is a type of its own and goes back to ReleaseHmiDataEx, not to ReleaseHmiData. C
// linkage allows no overloads, so the variant needs its own function names.
uint32_t ReadHmiFileEx(const char* path, _tagHMI_DATA_EX** out);
uint32_t ReleaseHmiDataEx(_tagHMI_DATA_EX* data);
uint32_t ConvertHmiMediumCategory(const char* text, uint8_t* out);
// colorMode, borderless and purpose are all plain uint32_t, so a call that swaps them still
// compiles.
uint32_t ReadDefaultPrintQuality(const char* path, uint32_t colorMode, uint32_t borderless,
                                 uint32_t purpose, uint32_t* quality);
uint32_t ReadHmnFile(const char* path, hmnData** out);
uint32_t ReleaseHmnData(hmnData* data);
uint32_t WriteHmnFile(const char* path, const hmnData* data, uint32_t* languages);
uint32_t ReadHmnFile2(const char* path, hmnData2** out);
uint32_t ReleaseHmnData2(hmnData2* data);
uint32_t pmdReadMediaNames(const char* path, sMediaNames** out);
// Returns nothing, unlike the other releases here, so a caller has no status to check.
void pmdReleaseMediaNames(sMediaNames* names);
uint32_t pmdModifyMediaNames(const char* path, const sMediaNames* names);

} // extern "C"

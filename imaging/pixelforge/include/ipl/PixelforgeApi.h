// The exported functions of the image-processing framework. Each takes the
// library handle from iplInitialize first, checks its arguments in a fixed
// order and returns the first failing IplResult; none throws.
#pragma once

#include "ipl/IplImage.h"
#include "ipl/IplOperation.h"
#include "ipl/IplTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace ipl {

// Called with the operation's kind just before and just after it runs.
using IplOperationCallback = std::function<void(IplOperationType)>;
// Called with the kind and the operation's output; false stops the scenario.
using IplProgressCallback = std::function<bool(IplOperationType, const IplImage&)>;

// Resource file names of the engine filter tables, and the colour-adjustment
// library's module name (read by nothing).
IPL_API extern const char* const DRPTableFileName;
IPL_API extern const char* const CRPTableFileName;
IPL_API extern const char* const QZQMCC_ModuleName;

// Null slot: 4; a slot that already holds a handle: 0, nothing done. Sets up
// the colour-matching module (15 when it cannot be found, loaded or started;
// only one library handle per process succeeds).
IPL_API int32_t iplInitialize(void** handle);
IPL_API int32_t iplTerminate(void* handle);

// Creates an empty scenario into an empty slot, or empties the operation
// list of the scenario in the slot (its callbacks stay).
IPL_API int32_t iplScenarioInitialize(void* handle, void** scenario);
IPL_API int32_t iplSetCallbackFunction(void* handle, void* scenario, IplOperationCallback before,
                                       IplOperationCallback after);
// Appends a copy of the operation; 4 for a kind without a processor, 5 when
// memory runs out.
IPL_API int32_t iplScenarioAppend(void* handle, void* scenario, const IplOperation& operation);
// Runs the operations in order over a copy of the input; the output is only
// written when all succeed.
IPL_API int32_t iplScenarioExecute(void* handle, void* scenario, const IplImage& input,
                                   IplImage* output, IplProgressCallback progress);
// Destroys the scenario; the handle must not be used afterwards.
IPL_API int32_t iplScenarioTerminate(void* handle, void* scenario);

// The system's profile folder.
IPL_API int32_t iplGetSystemProfilePath(void* handle, std::string* path);
IPL_API int32_t iplGetProfileInfo(void* handle, const IplColorProfile& profile,
                                  IplProfileInfo* info);
IPL_API int32_t iplGetProfileInfo(void* handle, const std::string& profilePath,
                                  IplProfileInfo* info);
// Appends the profiles of the system folder, then of the user's folder.
IPL_API int32_t iplEnumSystemProfilePaths(void* handle, std::vector<std::string>* paths);
// Appends the profiles of the folder, then of the user's folder.
IPL_API int32_t iplEnumProfilePaths(void* handle, const std::string& folder,
                                    std::vector<std::string>* paths);

// The contrast engine's band layout; 4 for a null record.
IPL_API int32_t iplGetBandParameterCRP(void* handle, IplFilterBandParam* band);
// Keeps *id when a contrast handle is registered under it; otherwise makes
// one for the filter id in values[6] and stores its new id in *id (14 when
// the engine refuses). The first six values are not used.
IPL_API int32_t iplGetHandleIdCRP(void* handle, const uint32_t values[7], int32_t* id);
// Releases the engine handles registered under id; 0 also for an unknown id.
IPL_API int32_t iplReleaseHandleId(void* handle, int32_t id);

// Keeps *id when a depth handle is registered under it; otherwise makes one
// from values[0..3] (the printing conditions), the filter id in values[6] and
// the depth information (a DRP_PROCESS_INFO, or null), and stores its new id
// in *id. Then fills band with the handle's band layout. 4 for a null id,
// values or band; 14 when the engine refuses.
IPL_API int32_t iplGetBandParameterDRP(void* handle, const uint32_t values[7], int32_t* id,
                                       const void* depthInfo, IplFilterBandParam* band);
// 0 when the depth engine accepts the depth information (a
// DRP_PROCESS_INFO), else 15; 4 for null information.
IPL_API int32_t iplCanApplyDRP(void* handle, const void* depthInfo);
// The same for a block of length bytes (a metadata block as delivered):
// 4 also when the block is shorter than the record, which is then not read.
IPL_API int32_t iplCanApplyDRP(void* handle, const void* depthInfo, size_t length);

// The pre-print analysis of an HDR image (reduced to a long side of at most
// 1,200 pixels) for the HDR-print bands: keeps *id when an analysed handle
// is registered under it, otherwise analyses the image with the record's
// print parameters and stores the new id in *id; 14 when the analysis fails.
IPL_API int32_t iplExecuteHdrPrePrint(void* handle, const IplHRPParam& param, const IplImage& image,
                                      int32_t* id);
// The HDR-print engine's band layout: 14 when no analysed handle is
// registered under id, 16 when the engine fails, 4 for a null band.
IPL_API int32_t iplGetBandParameterHRP(void* handle, int32_t id, IplFilterBandParam* band);
// The analysed HDR-print engine handle under id, for the band operations'
// records (IplHRPParam::setAnalizedHrpHandle); null when there is none.
IPL_API void* iplGetHrpHandle(void* handle, int32_t id);

} // namespace ipl

// The exported functions: argument checks in their fixed order, then the
// library object or the scenario.
#include "ipl/PixelforgeApi.h"

#include "BandBuffer.h"
#include "CRPProcessor.h"
#include "DRPProcessor.h"
#include "ExternalLibraryHandleManager.h"
#include "HRPProcessor.h"
#include "Pixelforge.h"
#include "Scenario.h"

#include "drp/DRP.h"

#include <malloc.h>
#include <new>

namespace ipl {

// Checks the arguments of the exported calls and forwards them to the objects that do the work.
// Library and scenario handles are plain pointers made with new and cast back here, so each must
// be ended by its own terminate call. Engine handles live apart from both, in the registry of
// ExternalLibraryHandleManager, and callers know them by integer ids. The CRP, DRP and HRP calls
// that take an id pointer create an engine only when the id does not resolve yet, and
// iplReleaseHandleId gives it up. A null library is tested before the other arguments, so its code
// wins when several are wrong.
const char* const DRPTableFileName = "QZMQTDRP.drp";
const char* const CRPTableFileName = "QZMQTCRP.crp";
const char* const QZQMCC_ModuleName = "QZMQTCC.dll";

namespace {
// The cast checks nothing: the pointer must be one that iplInitialize stored and iplTerminate has
// not deleted yet.
Pixelforge* library(void* handle) {
    return static_cast<Pixelforge*>(handle);
}
Scenario* scenarioOf(void* scenario) {
    return static_cast<Scenario*>(scenario);
}
} // namespace

int32_t iplInitialize(void** handle) {
    if (handle == nullptr)
        return kIplInvalid;
    // A non-null value counts as a library that is already set up, so the caller must set the
    // variable to null before the first call. A second call with the same variable changes
    // nothing.
    if (*handle != nullptr)
        return kIplSuccess;
    auto* lib = new (std::nothrow) Pixelforge();
    if (lib == nullptr)
        return kIplNoMemory;
    const int32_t rc = lib->initialize();
    // The object is handed out only after it has started. On failure it is deleted here, the
    // caller's handle stays null, and the code of initialize() is passed on unchanged.
    if (rc != kIplSuccess) {
        delete lib;
        return rc;
    }
    *handle = lib;
    return kIplSuccess;
}

int32_t iplTerminate(void* handle) {
    if (handle == nullptr)
        return kIplNullLibrary;
    // Scenarios are separate allocations that the library object does not own, so deleting it
    // leaves them to iplScenarioTerminate.
    delete library(handle);
    return kIplSuccess;
}

int32_t iplScenarioInitialize(void* handle, void** scenario) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (scenario == nullptr)
        return kIplInvalid;
    // A non-null pointer is taken for a live scenario and emptied for reuse, so a new variable
    // must start as null or this would call into a stray address.
    if (*scenario != nullptr) {
        scenarioOf(*scenario)->initialize();
        return kIplSuccess;
    }
    auto* s = new (std::nothrow) Scenario();
    if (s == nullptr)
        return kIplNoMemory;
    *scenario = s;
    return kIplSuccess;
}

int32_t iplSetCallbackFunction(void* handle, void* scenario, IplOperationCallback before,
                               IplOperationCallback after) {
    if (handle == nullptr)
        return kIplNullLibrary;
    // A null scenario answers kIplInvalid here, while append, execute and terminate answer
    // kIplNullScenario.
    if (scenario == nullptr)
        return kIplInvalid;
    scenarioOf(scenario)->setCallbackFunction(std::move(before), std::move(after));
    return kIplSuccess;
}

int32_t iplScenarioAppend(void* handle, void* scenario, const IplOperation& operation) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (scenario == nullptr)
        return kIplNullScenario;
    return scenarioOf(scenario)->appendOperation(operation);
}

int32_t iplScenarioExecute(void* handle, void* scenario, const IplImage& input, IplImage* output,
                           IplProgressCallback progress) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (scenario == nullptr)
        return kIplNullScenario;
    return scenarioOf(scenario)->execute(input, output, progress);
}

int32_t iplScenarioTerminate(void* handle, void* scenario) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (scenario == nullptr)
        return kIplNullScenario;
    // Frees the appended operations and their processors too, since the scenario owns them through
    // unique_ptr. The caller's pointer keeps its old value and must be set to null before it goes
    // to iplScenarioInitialize again.
    delete scenarioOf(scenario);
    return kIplSuccess;
}

int32_t iplGetSystemProfilePath(void* handle, std::string* path) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (path == nullptr)
        return kIplInvalid;
    return library(handle)->getSystemProfilePath(path);
}

int32_t iplGetProfileInfo(void* handle, const IplColorProfile& profile, IplProfileInfo* info) {
    if (handle == nullptr)
        return kIplNullLibrary;
    return library(handle)->getProfileInfo(profile, info);
}

int32_t iplGetProfileInfo(void* handle, const std::string& profilePath, IplProfileInfo* info) {
    if (handle == nullptr)
        return kIplNullLibrary;
    return library(handle)->getProfileInfo(profilePath, info);
}

int32_t iplEnumSystemProfilePaths(void* handle, std::vector<std::string>* paths) {
    if (handle == nullptr)
        return kIplNullLibrary;
    return library(handle)->enumSystemProfilePaths(paths);
}

int32_t iplEnumProfilePaths(void* handle, const std::string& folder,
                            std::vector<std::string>* paths) {
    if (handle == nullptr)
        return kIplNullLibrary;
    return library(handle)->enumProfilePaths(folder, paths);
}

int32_t iplGetBandParameterCRP(void* handle, IplFilterBandParam* band) {
    if (handle == nullptr)
        return kIplNullLibrary;
    // The handle is only tested for null; the answer comes from a static call and depends on no
    // library state.
    return CRPProcessor::getBandParameter(band);
}

int32_t iplGetHandleIdCRP(void* handle, const uint32_t values[7], int32_t* id) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (id == nullptr || values == nullptr)
        return kIplInvalid;
    auto& registry = ExternalLibraryHandleManager::instance();
    // The id is read as well as written, so it must hold a value on entry. While it names a live
    // CRP handle it is kept and the values are ignored; new values take effect only after the old
    // id is released.
    if (registry.getCRPHandle(*id) != nullptr)
        return kIplSuccess;
    // Only the last of the seven values, values[6], goes into a CRP handle. The result -1 means
    // failure, and the caller's id is then left as it was.
    const int32_t created = registry.createHandleCrp(static_cast<int>(values[6]));
    if (created == -1)
        return kIplEngine;
    *id = created;
    return kIplSuccess;
}

int32_t iplReleaseHandleId(void* handle, int32_t id) {
    if (handle == nullptr)
        return kIplNullLibrary;
    // Deleting comes first, because the two steps below can only give back memory that is already
    // free.
    ExternalLibraryHandleManager::instance().deleteHandle(id);
    // The bands of the handle have ended: the buffers kept for them go back
    // to the system rather than waiting for requests of another shape, and
    // so do the free pages the engines' smaller buffers left in the heap.
    releaseKeptBlocks();
    // The argument 0 asks glibc to keep no spare room at the top of the heap.
    malloc_trim(0);
    return kIplSuccess;
}

int32_t iplGetBandParameterDRP(void* handle, const uint32_t values[7], int32_t* id,
                               const void* depthInfo, IplFilterBandParam* band) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (id == nullptr || values == nullptr || band == nullptr)
        return kIplInvalid;
    // An id that already resolves skips creation, so values and depthInfo matter only on the call
    // that makes the handle.
    if (library(handle)->getHandleDrp(*id) == nullptr) {
        const int32_t created = ExternalLibraryHandleManager::instance().createHandleDrp(
            values, static_cast<int>(values[6]),
            static_cast<const tagDRP_PROCESS_INFO*>(depthInfo));
        if (created == -1)
            return kIplEngine;
        *id = created;
    }
    // Looked up again through the id, which may have just been replaced above. A missing record
    // turns into a null engine handle, and getBandParameter decides the result.
    const auto record = ExternalLibraryHandleManager::instance().record(*id);
    return DRPProcessor::getBandParameter(record ? record->DRPHandle() : nullptr, band);
}

int32_t iplCanApplyDRP(void* handle, const void* depthInfo) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (depthInfo == nullptr)
        return kIplInvalid;
    return DRPProcessor::canUseDRP(depthInfo) ? kIplSuccess : kIplSetup;
}

int32_t iplCanApplyDRP(void* handle, const void* depthInfo, size_t length) {
    if (handle == nullptr)
        return kIplNullLibrary;
    // The size is tested before the other overload sees the pointer, since that one takes no
    // length and cannot tell a short buffer. A longer buffer is accepted.
    if (depthInfo == nullptr || length < sizeof(tagDRP_PROCESS_INFO))
        return kIplInvalid;
    return iplCanApplyDRP(handle, depthInfo);
}

int32_t iplExecuteHdrPrePrint(void* handle, const IplHRPParam& param, const IplImage& image,
                              int32_t* id) {
    if (handle == nullptr)
        return kIplNullLibrary;
    if (id == nullptr)
        return kIplInvalid;
    auto& registry = ExternalLibraryHandleManager::instance();
    if (registry.getHRPHandle(*id) != nullptr)
        return kIplSuccess;
    const int32_t created = registry.analizeHdrPrint(param, image);
    // An id alone is not enough: the registry must also hold an HRP handle under it. Otherwise the
    // caller's id stays unchanged.
    if (created == -1 || registry.getHRPHandle(created) == nullptr)
        return kIplEngine;
    *id = created;
    return kIplSuccess;
}

int32_t iplGetBandParameterHRP(void* handle, int32_t id, IplFilterBandParam* band) {
    if (handle == nullptr)
        return kIplNullLibrary;
    const auto record = ExternalLibraryHandleManager::instance().record(id);
    if (record == nullptr || record->HRPHandle() == nullptr)
        return kIplEngine;
    return HRPProcessor::getBandParameter(record->HRPHandle(), band);
}

void* iplGetHrpHandle(void* handle, int32_t id) {
    if (handle == nullptr)
        return nullptr;
    // Returns a pointer instead of a status, so a null library can only be reported as null.
    return ExternalLibraryHandleManager::instance().getHRPHandle(id);
}

} // namespace ipl

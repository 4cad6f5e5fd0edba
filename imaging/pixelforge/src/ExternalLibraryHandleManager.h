// The process-wide registry of engine handles, named by integer ids.
#pragma once

#include "HandleInformation.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace ipl {

// Print bands and previews reach the registry from different threads, so
// its list and next id are only touched under the registry's lock. Engine
// handles are made and released outside it, so that a long analysis never
// holds up another thread's look-up. Ids count up from 0, one per handle
// made, and wrap to 0 after 2147483647.
class ExternalLibraryHandleManager {
public:
    static ExternalLibraryHandleManager& instance();

    // The new id, or -1 with nothing registered.
    int32_t createHandleDrp(const uint32_t conditions[4], int filterId,
                            const tagDRP_PROCESS_INFO* depthInfo);
    int32_t createHandleCrp(int filterId);
    // Analyses the image for the HDR-print bands with the record's print
    // parameters.
    int32_t analizeHdrPrint(const IplHRPParam& param, const IplImage& image);

    // The record under id, or null. Whoever holds it keeps its engine
    // handles alive through a deleteHandle on another thread, so a band
    // holds it for as long as it uses the engine.
    std::shared_ptr<const HandleInformation> record(int32_t id) const;

    // The handle of that kind under id, or null. The pointer is only safe
    // while nobody releases id; engine work takes the record instead.
    void* getDRPHandle(int32_t id) const;
    void* getCRPHandle(int32_t id) const;
    void* getHRPHandle(int32_t id) const;

    // Releases the handles of the first record with id and removes it.
    void deleteHandle(int32_t id);

    // For tests: the id the next handle gets.
    void setNextIdForTesting(int32_t id);
    int32_t nextId() const;

private:
    ExternalLibraryHandleManager() = default;
    // Names the record with the next id and appends it.
    int32_t registerRecord(std::shared_ptr<HandleInformation> record);
    std::shared_ptr<HandleInformation> find(int32_t id) const;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<HandleInformation>> records_;
    int32_t nextId_ = 0;
};

} // namespace ipl

// The export module's one execution: a new service for every call.
#pragma once

#include "PSExportService.h"

#include <memory>

namespace qmk::hostplugin {

class PSExportInterface {
public:
    // Runs a new service on the block; always 0 (the answer travels in the
    // requester's record).
    int execute(PSExportBlock* block, PSExportService::Finder finder);

private:
    std::unique_ptr<PSExportService> service_;
};

} // namespace qmk::hostplugin

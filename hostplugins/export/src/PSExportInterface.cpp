/*
 * Builds a fresh PSExportService around the finder and runs it once on the block.
 */
#include "PSExportInterface.h"

namespace qmk::hostplugin {

int PSExportInterface::execute(PSExportBlock* block, PSExportService::Finder finder) {
    service_ = std::make_unique<PSExportService>(finder);
    service_->execute(block);
    return 0;
}

} // namespace qmk::hostplugin

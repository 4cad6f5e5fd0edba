// The pre-processing results of one print run.
#include "qmk/image/PrintPreProcessedImagesList.h"

namespace qmk::model {

// Keeps results in the order they were added and returns the first whose own request equals the
// given one, skipping null entries. Adding does not look for duplicates, so an earlier equal
// result hides a later one.
std::shared_ptr<PrintPreProcessedImages> PrintPreProcessedImagesList::findPreProcessedImages(
    const PrintPreProcessingRequestParam& request) const {
    for (const auto& result : results_) {
        if (result && result->isSame(request)) {
            return result;
        }
    }
    return nullptr;
}

void PrintPreProcessedImagesList::addPreProcessedImages(
    std::shared_ptr<PrintPreProcessedImages> images) {
    results_.push_back(std::move(images));
}

} // namespace qmk::model

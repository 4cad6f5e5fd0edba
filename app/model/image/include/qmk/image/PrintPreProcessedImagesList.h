// The pre-processing results of one print run, in the order they were
// added; kept until the list is destroyed. It holds no lock.
#pragma once

#include "qmk/image/PrintPreProcessedImages.h"

#include <memory>
#include <vector>

namespace qmk::model {

class PrintPreProcessedImagesList {
public:
    // The first result made for a request that is the same; null when none.
    std::shared_ptr<PrintPreProcessedImages>
    findPreProcessedImages(const PrintPreProcessingRequestParam& request) const;
    void addPreProcessedImages(std::shared_ptr<PrintPreProcessedImages> images);
    const std::vector<std::shared_ptr<PrintPreProcessedImages>>& preProcessedImages() const {
        return results_;
    }

private:
    std::vector<std::shared_ptr<PrintPreProcessedImages>> results_;
};

} // namespace qmk::model

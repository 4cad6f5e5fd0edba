// A thumbnail with the upper limit of its count, written by the strip (0
// until then). It is not in the key table: observe "maxCount" by name.
#pragma once

#include "qmk/ui/viewmodel/QMKThumbnailItemViewModelBase.h"

#include <cstdint>

namespace qmk::ui {

class QMKThumbnailItemViewModel : public QMKThumbnailItemViewModelBase {
public:
    uint32_t maxCount() const { return maxCount_; }
    // Announced and stored when it differs; nothing is pushed.
    void setMaxCount(uint32_t value);

private:
    uint32_t maxCount_ = 0;
};

} // namespace qmk::ui

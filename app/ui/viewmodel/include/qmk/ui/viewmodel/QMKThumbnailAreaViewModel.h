// The strip with the count limit handed to every thumbnail of a new list
// before the list's change ends, and the adding mode as the drop logic reads
// it.
#pragma once

#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModelBase.h"

#include <cstdint>
#include <string_view>

namespace qmk::ui {

class QMKThumbnailAreaViewModel : public QMKThumbnailAreaViewModelBase {
public:
    // 1 and 2 as they are, 0 for every other value; a written value is
    // ignored.
    uint64_t thumbnailAddingModeEnumValue() const;
    void setThumbnailAddingModeEnumValue(uint64_t) {}

    void didChangeValueForKey(std::string_view key) override;
};

} // namespace qmk::ui

// The strip with the count limit handed to every thumbnail of a new list
// before the list's change ends, and the adding mode as the drop logic reads
// it, and the strip's drag commands.
#pragma once

#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModelBase.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace qmk::ui {

class QMKDragEventDataViewModel;

class QMKThumbnailAreaViewModel : public QMKThumbnailAreaViewModelBase {
public:
    // 1 and 2 as they are, 0 for every other value; a written value is
    // ignored.
    uint64_t thumbnailAddingModeEnumValue() const;
    void setThumbnailAddingModeEnumValue(uint64_t) {}

    void didChangeValueForKey(std::string_view key) override;

    // A drag of the selected thumbnails starting, a drag over the strip and
    // a drop on it: the drag data's own presentation model is handed on,
    // which sets its lists and effects (and the drag data's keys follow at
    // once). Nothing for no drag data or once the presentation model is gone.
    void draggingPrepare(const std::shared_ptr<QMKDragEventDataViewModel>& data);
    void draggingOver(const std::shared_ptr<QMKDragEventDataViewModel>& data);
    void acceptDrop(const std::shared_ptr<QMKDragEventDataViewModel>& data);
};

} // namespace qmk::ui

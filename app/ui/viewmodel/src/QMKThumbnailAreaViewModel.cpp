#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKThumbnailAreaViewModelBase, QMKThumbnailAreaViewModel)

uint64_t QMKThumbnailAreaViewModel::thumbnailAddingModeEnumValue() const {
    switch (thumbnailAddingMode()) {
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return 0;
    }
}

void QMKThumbnailAreaViewModel::didChangeValueForKey(std::string_view key) {
    if (key == "arrangedThumbnailItems" && arrangedThumbnailItems()) {
        for (const auto& item : *arrangedThumbnailItems()) {
            if (item) {
                item->setMaxCount(maxCountPerImage());
            }
        }
    }
    QMKThumbnailAreaViewModelBase::didChangeValueForKey(key);
}

} // namespace qmk::ui

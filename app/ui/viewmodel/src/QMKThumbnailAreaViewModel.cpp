/*
 * Mirrors the thumbnail area's presentation model and forwards drag and drop to it. When the item
 * array changes, each item gets the area's per-image limit before the base class handles the
 * change. The drag commands share one helper, which unwraps the drag data to its presentation
 * model and drops the call if either side is absent.
 */
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"

#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKThumbnailAreaViewModelBase, QMKThumbnailAreaViewModel)

uint64_t QMKThumbnailAreaViewModel::thumbnailAddingModeEnumValue() const {
    // Modes other than 1 and 2 read as 0, so a mode of 3 gives 0.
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
    // Comes last, so that whoever hears of the new array finds items that already carry their
    // limit.
    QMKThumbnailAreaViewModelBase::didChangeValueForKey(key);
}

namespace {

// Holds the view model and its presentation model while the command runs.
template <class Member>
void thumbnailAreaDragCommand(QMKThumbnailAreaViewModel& self,
                              const std::shared_ptr<QMKDragEventDataViewModel>& data,
                              Member member) {
    // A command may drop the last outside owner of this view model; the local pointer delays its
    // destruction until the call returns.
    const auto keep = self.weak_from_this().lock();
    const auto pm = self.presentationModel();
    if (!pm || !data) {
        return;
    }
    ((*pm).*member)(data->sharedPresentationModel());
}

} // namespace

void QMKThumbnailAreaViewModel::draggingPrepare(
    const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    thumbnailAreaDragCommand(*this, data,
                             &view_model::ThumbnailAreaPresentationModelBase::draggingPrepare);
}

void QMKThumbnailAreaViewModel::draggingOver(
    const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    thumbnailAreaDragCommand(*this, data,
                             &view_model::ThumbnailAreaPresentationModelBase::draggingOver);
}

void QMKThumbnailAreaViewModel::acceptDrop(const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    thumbnailAreaDragCommand(*this, data,
                             &view_model::ThumbnailAreaPresentationModelBase::acceptDrop);
}

} // namespace qmk::ui

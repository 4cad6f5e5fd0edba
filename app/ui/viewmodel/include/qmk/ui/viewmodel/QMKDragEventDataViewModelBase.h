// The generated part of one drag step's payload on the user interface's
// side: the pointer position, where the drag comes from (files from outside
// or thumbnails of the strip), the dragged files or thumbnail positions and
// image ids, the drop position in the strip and the operations allowed and
// chosen. Unlike the other view models it makes its presentation model itself
// and owns it: the presentation model points back without owning (its
// callback data holds no reference), so releasing the view model releases
// both. Main thread only.
#pragma once

#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::ui {

class QMKPointDoubleViewModel;

class QMKDragEventDataViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKDragEventDataViewModelBase, view_model::DragEventDataPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKPointDoubleViewModel, position, Position, Both)
    QMK_VM_NUMBER(int32_t, sourceType, SourceType, Both)
    QMK_VM_VALUE_LIST(std::string, files, Files, Both)
    QMK_VM_VALUE_LIST(int32_t, itemIndexes, ItemIndexes, Both)
    QMK_VM_VALUE_LIST(int32_t, itemImageIds, ItemImageIds, Both)
    QMK_VM_VALUE_LIST(int32_t, validItemIndexes, ValidItemIndexes, Both)
    QMK_VM_NUMBER(int32_t, dropIndex, DropIndex, Both)
    QMK_VM_NUMBER(int32_t, allowedEffects, AllowedEffects, Both)
    QMK_VM_NUMBER(int32_t, effects, Effects, Both)

public:
    QMKDragEventDataViewModelBase() = default;
    ~QMKDragEventDataViewModelBase() override;

    // The presentation model this view model made and owns.
    const std::shared_ptr<view_model::DragEventDataPresentationModel>&
    sharedPresentationModel() const {
        return sharedPresentationModel_;
    }

protected:
    // Makes the presentation model with the initial values, copies them in,
    // points it back at this view model without owning and runs its
    // initialize. Called once, right after construction.
    void init();

private:
    std::shared_ptr<view_model::DragEventDataPresentationModel> sharedPresentationModel_;
};

} // namespace qmk::ui

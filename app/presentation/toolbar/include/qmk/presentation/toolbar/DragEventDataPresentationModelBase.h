// The generated part of one drag-and-drop gesture's payload: where the drag
// comes from (files from outside, or thumbnails of the strip), the dragged
// files or thumbnail positions and image ids, the pointer position and the
// drop position in the strip, and the operations the source allows and the
// receiver chooses. Observers hear of every change but ValidItemIndexes,
// as from no originator.
#pragma once

#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/toolbar/ToolBarPropertyIds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

// 0 file paths from outside the application, 1 items of the thumbnail strip.
using DragSourceType = int32_t;
inline constexpr DragSourceType kDragSourceFiles = 0;
inline constexpr DragSourceType kDragSourceThumbnailItems = 1;

// A set of the platform's drag operations: 0 none, 1 copy, 16 move.
using DragDropEffects = int32_t;
inline constexpr DragDropEffects kDragDropEffectsNone = 0;
inline constexpr DragDropEffects kDragDropEffectsCopy = 1;
inline constexpr DragDropEffects kDragDropEffectsMove = 16;

using DragFileList = std::vector<std::string>;
using DragIndexList = std::vector<int32_t>;

class DragEventDataPresentationModelBase : public ObjectPresentationModel,
                                           public model::Observable,
                                           public model::Observer {
    QMK_PM_CLASS(DragEventDataPresentationModelBase, "DragEventDataPresentationModel")
    QMK_PM_ANONYMOUS_OBSERVABLE_PROPERTY(std::shared_ptr<PointDoublePresentationModel>, Position,
                                         DragEventDataPresentationModel_Position)
    QMK_PM_ANONYMOUS_OBSERVABLE_PROPERTY(DragSourceType, SourceType,
                                         DragEventDataPresentationModel_SourceType,
                                         kDragSourceFiles)
    QMK_PM_ANONYMOUS_OBSERVABLE_PROPERTY(DragFileList, Files, DragEventDataPresentationModel_Files)
    QMK_PM_ANONYMOUS_OBSERVABLE_PROPERTY(DragIndexList, ItemIndexes,
                                         DragEventDataPresentationModel_ItemIndexes)
    QMK_PM_ANONYMOUS_OBSERVABLE_PROPERTY(DragIndexList, ItemImageIds,
                                         DragEventDataPresentationModel_ItemImageIds)
    QMK_PM_ANONYMOUS_PROPERTY(DragIndexList, ValidItemIndexes, )
    QMK_PM_ANONYMOUS_OBSERVABLE_PROPERTY(int32_t, DropIndex,
                                         DragEventDataPresentationModel_DropIndex, -1)
    QMK_PM_ANONYMOUS_OBSERVABLE_PROPERTY(DragDropEffects, AllowedEffects,
                                         DragEventDataPresentationModel_AllowedEffects,
                                         kDragDropEffectsNone)
    QMK_PM_ANONYMOUS_OBSERVABLE_PROPERTY(DragDropEffects, Effects,
                                         DragEventDataPresentationModel_Effects,
                                         kDragDropEffectsNone)
};

} // namespace qmk::view_model

// Changes the selection of image slots and the selection modes, and makes the
// layout follow changes of the images, the print setting and the layout
// category. Selection changes leave the current favourite as it is.
#pragma once

#include "qmk/common/ModelTypeId.h"
#include "qmk/core/document/IModelRelationManager.h"

#include <cstddef>
#include <vector>

namespace qmk::model {
class IFavoriteAccessor;
class IFavoriteModifier;
class ILayoutModifier;
} // namespace qmk::model

namespace qmk::service {

class LayoutUpdateService {
public:
    // None is owned; either favourite pointer may be null.
    LayoutUpdateService(model::IModelRelationManager& relationManager,
                        model::ILayoutModifier& layout,
                        const model::IFavoriteAccessor* favoriteAccessor,
                        model::IFavoriteModifier* favoriteModifier);

    void setCurrentImageSlotInfoAtIndex(size_t index);
    void setCurrentImageSlotInfoAtIndexes(const std::vector<size_t>& indexes);
    void selectAllImageSlotInCurrentPage();
    void deselectAllImageSlotInCurrentPage();
    void removeImageSlotInfoAtIndex(size_t index);
    void removeImageSlotInfoAtIndexes(const std::vector<size_t>& indexes);
    void removeImageSlotInfoAll();
    void setIsMultiImageSlotSelectMode(bool on);
    void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip);
    void setIsAreaSelectMode(bool on);
    void setIsApplyAllSelectedImageSlot(bool all);
    // The layout after a change of the image root (6), the print setting (3)
    // or the layout category (10); nothing for any other model.
    MQTResult updateLayoutOnModelRelation(model::ModelTypeId type);

private:
    template <typename Change> void run(Change change);
    // The change with the favourite's update notifications off, unless an
    // outer caller already switched them off.
    template <typename Change> void runAsSelection(Change change);

    model::IModelRelationManager& relationManager_;
    model::ILayoutModifier& layout_;
    const model::IFavoriteAccessor* favoriteAccessor_;
    model::IFavoriteModifier* favoriteModifier_;
};

} // namespace qmk::service

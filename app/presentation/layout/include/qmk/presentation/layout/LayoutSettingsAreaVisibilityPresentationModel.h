// The rules that decide the layout settings area's visible control groups
// from the layout category (0 standard, 1 arrange, 2 nesting, 3 gallery
// wrap), the slot's position type (0 position and size, 1 margin), whether
// the layout is borderless, whether the printer has roll paper and whether
// the current paper source is roll paper. A flag that keeps its value tells
// the user interface nothing.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModelBase.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class LayoutSettingsAreaVisibilityPresentationModel
    : public LayoutSettingsAreaVisibilityPresentationModelBase {
public:
    using Category = uint32_t;
    using PositionType = uint32_t;

    static std::shared_ptr<LayoutSettingsAreaVisibilityPresentationModel> create();

    // Every rule, in the order the flags are set.
    void refreshVisibilities(Category category, PositionType positionType, bool isBorderless,
                             bool hasRollPaper, bool isRollPaperSource);

    void updateCenterAlignmentsVisibility(Category category, bool isBorderless, bool hasRollPaper,
                                          bool isRollPaperSource);
    void updateMoveImageSlotVisibility(Category category, bool isBorderless);
    void updateRegisterLayoutVisibility(Category category);
    void updateApplyingAllPagesVisibility(Category category, bool isBorderless);
    void updateImagePositionAndMarginVisibility(Category category, bool isBorderless);
    void updatePositionAndSizePanelVisibility(Category category, PositionType positionType,
                                              bool isBorderless);
    void updateMarginPanelVisibility(Category category, PositionType positionType,
                                     bool isBorderless);
    void updateSlotMoveAndResizeForRollPaperVisibility(Category category, bool isBorderless,
                                                       bool isRollPaperSource);
    void updateSlotMoveAndResizeForCutPaperVisibility(Category category, bool isBorderless,
                                                      bool isRollPaperSource);
    void updateApplyingAllImageSlotsVisibility(Category category, bool isBorderless);
    void updateAspectRatioFixedVisibility(Category category, bool isBorderless);
    void updateRegistrationMarksVisibility(Category category, bool isBorderless);
    void updateBlackBlankAreaVisibility(Category category, bool isBorderless);
};

} // namespace qmk::view_model

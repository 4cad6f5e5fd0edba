/*
 * Turns a layout category, a position type and three flags about borders and roll paper into
 * visibility flags for the parts of a layout settings area, plus one enabled flag.
 * refreshVisibilities is the full pass: it hands its inputs to one update method per part, and
 * each decides from its arguments and passes the answer to a setter. No update method reads
 * another's result. In nesting and gallery wrap the borderless flag changes nothing; in the other
 * categories it hides every part except layout registration.
 */
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"

namespace qmk::view_model {

namespace {

// These three are compared with the category. A category without a name here, such as 1, isn't
// rejected: it fails the equality tests and falls to the general rule, where most parts depend on
// the borderless flag.
constexpr uint32_t kVisibilityStandard = 0;
constexpr uint32_t kVisibilityNesting = 2;
constexpr uint32_t kVisibilityGalleryWrap = 3;
// These two are compared with the position type, not the category, so the 0 here has nothing to do
// with the 0 of kVisibilityStandard.
constexpr uint32_t kVisibilityPositionAndSize = 0;
constexpr uint32_t kVisibilityMargin = 1;

// The slot's own controls: shown in nesting, hidden in gallery wrap, else
// unless borderless.
bool slotControlsShown(uint32_t category, bool isBorderless) {
    // With isBorderless true, category 2 gives true and category 0 gives false; category 3 gives
    // false with or without borders.
    return category != kVisibilityGalleryWrap && (category == kVisibilityNesting || !isBorderless);
}

} // namespace

using Visibility = LayoutSettingsAreaVisibilityPresentationModel;

std::shared_ptr<Visibility> Visibility::create() {
    return qmk::createInstance<Visibility, LayoutSettingsAreaVisibilityPresentationModelBase>();
}

// The methods get their inputs as arguments and keep none of them, so a caller must pass the
// complete current state again whenever one of the five values changes.
void Visibility::refreshVisibilities(Category category, PositionType positionType,
                                     bool isBorderless, bool hasRollPaper, bool isRollPaperSource) {
    updateCenterAlignmentsVisibility(category, isBorderless, hasRollPaper, isRollPaperSource);
    updateMoveImageSlotVisibility(category, isBorderless);
    updateRegisterLayoutVisibility(category);
    updateApplyingAllPagesVisibility(category, isBorderless);
    updateImagePositionAndMarginVisibility(category, isBorderless);
    updatePositionAndSizePanelVisibility(category, positionType, isBorderless);
    updateMarginPanelVisibility(category, positionType, isBorderless);
    updateSlotMoveAndResizeForRollPaperVisibility(category, isBorderless, isRollPaperSource);
    updateSlotMoveAndResizeForCutPaperVisibility(category, isBorderless, isRollPaperSource);
    updateApplyingAllImageSlotsVisibility(category, isBorderless);
    updateAspectRatioFixedVisibility(category, isBorderless);
    updateRegistrationMarksVisibility(category, isBorderless);
    updateBlackBlankAreaVisibility(category, isBorderless);
}

void Visibility::updateCenterAlignmentsVisibility(Category category, bool isBorderless,
                                                  bool hasRollPaper, bool isRollPaperSource) {
    if (category == kVisibilityStandard && !isBorderless) {
        setCenterAlignmentsVisibility(true);
        setIsCenterAlignmentsEnabled(true);
    } else if (category == kVisibilityGalleryWrap && hasRollPaper) {
        // Visible doesn't mean usable here: with hasRollPaper true and isRollPaperSource false,
        // the controls show but are disabled.
        setCenterAlignmentsVisibility(true);
        setIsCenterAlignmentsEnabled(isRollPaperSource);
    } else {
        // Hidden; the enabled state is kept for when it shows again.
        setCenterAlignmentsVisibility(false);
    }
}

void Visibility::updateMoveImageSlotVisibility(Category category, bool isBorderless) {
    setMoveImageSlotVisibility(slotControlsShown(category, isBorderless));
}

// Category alone decides, so a borderless standard layout still offers registration.
void Visibility::updateRegisterLayoutVisibility(Category category) {
    setRegisterLayoutVisibility(category != kVisibilityNesting &&
                                category != kVisibilityGalleryWrap);
}

void Visibility::updateApplyingAllPagesVisibility(Category category, bool isBorderless) {
    setApplyingAllPagesVisibility(category == kVisibilityStandard && !isBorderless);
}

void Visibility::updateImagePositionAndMarginVisibility(Category category, bool isBorderless) {
    setImagePositionAndMarginVisibility(category == kVisibilityStandard && !isBorderless);
}

void Visibility::updatePositionAndSizePanelVisibility(Category category, PositionType positionType,
                                                      bool isBorderless) {
    // For category 0 with borders, position type 0 shows the panel and 1 hides it. Category 1 with
    // borders shows it for either type, and nesting shows it even when borderless.
    setPositionAndSizePanelVisibility(
        category != kVisibilityGalleryWrap &&
        (category == kVisibilityNesting ||
         (!isBorderless &&
          (category != kVisibilityStandard || positionType == kVisibilityPositionAndSize))));
}

void Visibility::updateMarginPanelVisibility(Category category, PositionType positionType,
                                             bool isBorderless) {
    // In a standard layout with borders this alternates with the position and size panel: type 1
    // shows this one, type 0 the other, and a further type would show neither.
    setMarginPanelVisibility(category == kVisibilityStandard && positionType == kVisibilityMargin &&
                             !isBorderless);
}

void Visibility::updateSlotMoveAndResizeForRollPaperVisibility(Category category, bool isBorderless,
                                                               bool isRollPaperSource) {
    // Nesting uses the roll paper variant whatever the paper source is; for the remaining
    // categories the source decides.
    setSlotMoveAndResizeForRollPaperVisibility(
        category != kVisibilityGalleryWrap &&
        (category == kVisibilityNesting || (!isBorderless && isRollPaperSource)));
}

void Visibility::updateSlotMoveAndResizeForCutPaperVisibility(Category category, bool isBorderless,
                                                              bool isRollPaperSource) {
    // Never true together with the roll paper variant. Outside nesting and gallery wrap, a layout
    // with borders gets exactly one of the two and a borderless one gets neither.
    setSlotMoveAndResizeForCutPaperVisibility(category != kVisibilityNesting &&
                                              category != kVisibilityGalleryWrap && !isBorderless &&
                                              !isRollPaperSource);
}

void Visibility::updateApplyingAllImageSlotsVisibility(Category category, bool isBorderless) {
    // The slot controls rule with standard layouts excluded too, so category 1 with borders shows
    // this part while category 0 doesn't.
    setApplyingAllImageSlotsVisibility(category != kVisibilityStandard &&
                                       category != kVisibilityGalleryWrap &&
                                       (category == kVisibilityNesting || !isBorderless));
}

void Visibility::updateAspectRatioFixedVisibility(Category category, bool isBorderless) {
    setAspectRatioFixedVisibility(slotControlsShown(category, isBorderless));
}

void Visibility::updateRegistrationMarksVisibility(Category category, bool isBorderless) {
    // Unlike the slot's own controls, this stays visible in gallery wrap.
    setRegistrationMarksVisibility(!isBorderless || category == kVisibilityNesting ||
                                   category == kVisibilityGalleryWrap);
}

void Visibility::updateBlackBlankAreaVisibility(Category category, bool isBorderless) {
    setBlackBlankAreaVisibility(slotControlsShown(category, isBorderless));
}

} // namespace qmk::view_model

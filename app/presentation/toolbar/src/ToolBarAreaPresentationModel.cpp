/*
 * Keeps the state of the preview tool bar and carries out its zoom, page-direction and
 * preview-type changes. Paging and paper facts come from the context, the model's parts from the
 * owner, and zoom, direction and preview type from the owner's preview area. The setFromObserver
 * methods send a change on to that area, while the read methods copy the area's state without
 * sending it back. Many values depend on the layout category and are refreshed through
 * setByCategory whenever the category or the gallery wrap's preview type changes.
 */
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"

#include "qmk/common/Environment.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/toolbar/IToolBarAreaOwner.h"
#include "qmk/presentation/toolbar/ToolBarContextPresentationModel.h"

#include <string>

namespace qmk::view_model {

namespace {

// Preset IDs are positions in the list built by initialize: 0 and 1 are the fit entries, 2 to 7
// the fixed rates from 400% down to 25%, so a higher ID means a smaller rate. Reordering that list
// means changing these constants and SCALING_RATE_ARRAY with it.
constexpr ZoomPresetID kFirstFixedPreset = 2;
constexpr ZoomPresetID kLastFixedPreset = 7;
constexpr ZoomPresetID kPresetHundredPercent = 4;
constexpr int32_t kLowestRate = 25;
constexpr int32_t kHighestRate = 400;

} // namespace

std::shared_ptr<ToolBarAreaPresentationModel>
ToolBarAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<ToolBarAreaPresentationModel, ToolBarAreaPresentationModelBase>(
        parent);
}

void ToolBarAreaPresentationModel::initialize() {
    // The context comes first: setContext copies its paper orientation, which updatePageDirections
    // reads below.
    setContext(ToolBarContextPresentationModel::create());
    setZoomPresetItems({model::ResourceManager::getString("IDS_MAIN_TOOLBAR_FIT_WIDTH"),
                        model::ResourceManager::getString("IDS_MAIN_TOOLBAR_ALL_DISPLAY"), "400%",
                        "200%", "100%", "75%", "50%", "25%"});
    updateButtonEnabled();
    updatePageDirections();
}

// ---- zoom ----

void ToolBarAreaPresentationModel::updateDisplayPreviewScaleString() {
    std::string text = "0";
    std::string number;
    if (model::StringUtil::doubleToString(displayPreviewScale(), false, 0,
                                          model::Environment::getFloatingPointType(), number)) {
        // convertToPreviewScaleInt cuts off the last character again, so the suffix must stay
        // exactly one byte long.
        text = number + "%";
    }
    setDisplayPreviewScaleString(text);
}

// Reads the scale back from the displayed text, not from the preview area, so the buttons and zoom
// steps work with the number shown: 120% gives 120. Callers leave their state alone when it
// returns false.
bool ToolBarAreaPresentationModel::convertToPreviewScaleInt(int32_t& scale) const {
    const std::string text = getDisplayPreviewScaleString();
    // On an empty string, size() - 1 below would wrap around.
    if (text.empty()) {
        return false;
    }
    return model::StringUtil::stringToInt(text.substr(0, text.size() - 1), false, scale);
}

void ToolBarAreaPresentationModel::updateButtonEnabled() {
    int32_t scale = 0;
    if (!convertToPreviewScaleInt(scale)) {
        return;
    }
    setIsZoomOutEnable(scale > kLowestRate);
    setIsZoomInEnable(scale < kHighestRate);
}

// Picks the fixed preset for one zoom step. The loop walks from the largest rate down and stops at
// the first one not above the scale. With rates as in the list, 120 stops at 100%: zooming out
// picks that entry, zooming in the one before it, 200%. Exactly 100 stops there too, but zooming
// out must then move on to 75%, or the step would change nothing.
void ToolBarAreaPresentationModel::updateCurrentZoomPresetID(bool zoomOut) {
    int32_t scale = 0;
    if (!convertToPreviewScaleInt(scale)) {
        return;
    }
    // Stays in force when the scale is below all fixed rates: zooming in from 10 goes to 25%.
    ZoomPresetID next = kLastFixedPreset;
    for (ZoomPresetID i = kFirstFixedPreset; i <= kLastFixedPreset; ++i) {
        const int32_t rate = SCALING_RATE_ARRAY[static_cast<size_t>(i)];
        if (rate <= scale) {
            // At the ends this leaves the fixed range: zooming out at 25 gives 8, zooming in at
            // 400 gives 1, a fit entry. onZoomOut and onZoomIn therefore check the enable flags,
            // which updateButtonEnabled clears at those scales.
            next = zoomOut ? (scale == rate ? i + 1 : i) : i - 1;
            break;
        }
    }
    setCurrentZoomPresetID(next);
}

void ToolBarAreaPresentationModel::onZoomOut() {
    if (getIsZoomOutEnable()) {
        updateCurrentZoomPresetID(true);
    }
}

void ToolBarAreaPresentationModel::onZoomIn() {
    if (getIsZoomInEnable()) {
        updateCurrentZoomPresetID(false);
    }
}

// Selects the 100% entry, not one of the two fit entries at 0 and 1.
void ToolBarAreaPresentationModel::onPreviewFit() {
    setCurrentZoomPresetID(kPresetHundredPercent);
}

void ToolBarAreaPresentationModel::setFromObserverCurrentZoomPresetID(ZoomPresetID value,
                                                                      model::Observer* originator,
                                                                      bool notifyView) {
    ToolBarAreaPresentationModelBase::setFromObserverCurrentZoomPresetID(value, originator,
                                                                         notifyView);
    if (const auto area = getPreviewArea()) {
        area->setFromObserverCurrentZoomPreset(value, this, true);
    }
}

// ---- page direction, preview type and the category ----

void ToolBarAreaPresentationModel::updatePageDirections() {
    // The stand tooltip names the paper's current orientation and the lied tooltip the other one.
    // On landscape paper the stand button therefore says landscape and the lied button portrait,
    // and the images change with them.
    const bool portrait = getPaperOrient() == model::LayoutOrientationPortrait;
    const std::string portraitTip = model::ResourceManager::getString("IDS_TOOLTIP_TOOLS_PORTRAIT");
    const std::string landscapeTip =
        model::ResourceManager::getString("IDS_TOOLTIP_TOOLS_LANDSCAPE");
    setPageDirectionStandImageName(portrait ? "tool_paper_port_V_N" : "tool_paper_land_H_N");
    setPageDirectionLiedImageName(portrait ? "tool_paper_port_H_N" : "tool_paper_land_V_N");
    setPageDirectionStandToolTip(portrait ? portraitTip : landscapeTip);
    setPageDirectionLiedToolTip(portrait ? landscapeTip : portraitTip);
}

bool ToolBarAreaPresentationModel::currentCategory(model::TypeID& category) const {
    const auto item = getObservingCurrentLayoutCategoryType();
    if (!item) {
        return false;
    }
    category = item->getTypeID();
    return true;
}

// Nesting turns off both visibilities, and the early return keeps the preview area's answer from
// overruling that. In other categories, or without category data, the nesting visibility is on and
// the preview area decides about the preview type; without an area that second value stays as it
// was.
void ToolBarAreaPresentationModel::updateButtonVisibility() {
    if (const auto categories = getLayoutCategoryType()) {
        const bool nesting =
            categories->getCurrentLayoutCategoryTypeID() == model::kCategoryNesting;
        setNestingVisibility(!nesting);
        if (nesting) {
            setIsPreviewTypeVisibility(false);
            return;
        }
    } else {
        setNestingVisibility(true);
    }
    // A printer with roll paper offers the paper and the roll-paper preview.
    if (const auto area = getPreviewArea()) {
        setIsPreviewTypeVisibility(area->getIsPreviewTypeVisibility());
    }
}

// Each of the category-dependent values: its own rule outside gallery wrap
// and in the print view, a fixed value in the whole view.
template <class Set, class Own, class Whole>
void ToolBarAreaPresentationModel::setByCategory(Set set, Own own, Whole whole) {
    model::TypeID category = 0;
    if (!currentCategory(category)) {
        return;
    }
    // With five pages in the model, the total is 5 in a standard layout and in the print view, but
    // 1 in the whole view. In gallery wrap with another preview type neither branch runs and the
    // property keeps its last value, as it does without a current category.
    if (category != model::kCategoryGalleryWrap || getGwPreviewType() == model::kGWPrintPreview) {
        (this->*set)(own);
    } else if (getGwPreviewType() == model::kGWWholePreview) {
        (this->*set)(whole);
    }
}

void ToolBarAreaPresentationModel::updateIsPageDirectionEnable() {
    setByCategory(&ToolBarAreaPresentationModel::setIsPageDirectionEnable,
                  getCurrentPreviewTypeID() == 0, false);
}

void ToolBarAreaPresentationModel::updateIsPreviewTypeEnable() {
    setByCategory(&ToolBarAreaPresentationModel::setIsPreviewTypeEnable, getCanRollPaperPreview(),
                  false);
}

void ToolBarAreaPresentationModel::updateIsGotoPreviousPageEnable() {
    setByCategory(&ToolBarAreaPresentationModel::setIsGotoPreviousPageEnable,
                  getIsModelGotoPreviousPageEnable(), false);
}

void ToolBarAreaPresentationModel::updateIsGotoNextPageEnable() {
    setByCategory(&ToolBarAreaPresentationModel::setIsGotoNextPageEnable,
                  getIsModelGotoNextPageEnable(), false);
}

// The whole view counts as a single page, so it shows page 1 of 1 whatever the model's numbers
// are.
void ToolBarAreaPresentationModel::updateCurrentPageNum() {
    setByCategory(&ToolBarAreaPresentationModel::setCurrentPageNum, getModelCurrentPageNum(), 1);
}

void ToolBarAreaPresentationModel::updateTotalPageCount() {
    setByCategory(&ToolBarAreaPresentationModel::setTotalPageCount, getModelTotalPageCount(), 1);
}

void ToolBarAreaPresentationModel::onObservingCurrentLayoutCategoryTypeChanged() {
    updateButtonVisibility();
    // The six values refreshed there depend on the category as well as on the gallery wrap's
    // preview type.
    onGwPreviewTypeChanged();
}

void ToolBarAreaPresentationModel::onGwPreviewTypeChanged() {
    updateIsPageDirectionEnable();
    updateIsPreviewTypeEnable();
    updateIsGotoPreviousPageEnable();
    updateIsGotoNextPageEnable();
    updateCurrentPageNum();
    updateTotalPageCount();
}

void ToolBarAreaPresentationModel::onCanRollPaperPreviewChanged() {
    updateButtonVisibility();
    updateIsPreviewTypeEnable();
}

void ToolBarAreaPresentationModel::onCurrentPreviewTypeIDChanged() {
    // Runs before the early return because the button state needs no layout.
    updateIsPageDirectionEnable();
    const auto layout = getLayout();
    if (!getObservingCurrentLayoutCategoryType() || !layout) {
        return;
    }
    if (const auto setting = layout->layoutSetting()) {
        setting->setCurrentPreviewTypeID(getCurrentPreviewTypeID());
    }
    if (const auto galleryWrap = getGalleryWrap()) {
        galleryWrap->setCurrentPreviewTypeID(getCurrentPreviewTypeID());
    }
    // Outside the gallery wrap the images are centred again for the
    // preview's upside angle (a quarter turn either way or none).
    model::TypeID category = model::kCategoryStandard;
    const auto area = getPreviewArea();
    // currentCategory has to run before the comparison, since it fills in category.
    if (area && currentCategory(category) && category != model::kCategoryGalleryWrap) {
        const Rotate angle = area->getPreviewUpsideAngle();
        layout->repositionImageOnCenteringMode(angle == 1 || angle == 3);
    }
}

// ---- the preview area ----

double ToolBarAreaPresentationModel::displayPreviewScale() const {
    const auto area = getPreviewArea();
    return area ? area->getDisplayPreviewScale() : 0.0;
}

void ToolBarAreaPresentationModel::onOwnerChanged() {
    const auto owner = getOwner();
    // The base calls this last in setOwner, when layout, categories and gallery wrap already
    // belong to the new owner, so handlers of the notices sent by bindPreviewArea find them in
    // place.
    bindPreviewArea(owner ? owner->ownerPreviewArea() : nullptr);
}

void ToolBarAreaPresentationModel::bindPreviewArea(
    const std::shared_ptr<PreviewAreaPresentationModel>& area) {
    // An unchanged area keeps its single registration. Null also stops here if the old area has
    // already been destroyed.
    if (area == previewArea_.lock()) {
        return;
    }
    // observedPreviewArea_ is the area addObserver was last called on, so the removal goes to that
    // same object.
    if (const auto old = observedPreviewArea_.lock()) {
        old->removeObserver(this);
    }
    previewArea_ = area;
    observedPreviewArea_ = area;
    if (!area) {
        return;
    }
    area->addObserver(this);
    // All four values are stored before the first notice, so a handler reads a complete set from
    // the new area and not a mix with the old one.
    setForSelfCurrentZoomPresetID(area->getCurrentZoomPreset());
    setForSelfCurrentPageDirectionID(area->getCurrentPageDirection());
    setForSelfCurrentPreviewTypeID(area->getCurrentPreviewType());
    setForSelfCanRollPaperPreview(area->getCanRollPaperPreview());
    notifyForViewModelCurrentZoomPresetIDChanged(true);
    notifyForViewModelCurrentPageDirectionIDChanged(true);
    notifyForViewModelCurrentPreviewTypeIDChanged(true);
    notifyCurrentZoomPresetIDChanged(nullptr);
    notifyCurrentPageDirectionIDChanged(nullptr);
    notifyCurrentPreviewTypeIDChanged(nullptr);
    notifyCanRollPaperPreviewChanged(nullptr);
    updateDisplayPreviewScaleString();
}

// Reacts only to a notice from the owner itself. If the owner still has the same area,
// bindPreviewArea returns at once.
void ToolBarAreaPresentationModel::followOwnersPreviewArea(model::Observable* source) {
    if (const auto owner = getOwner(); owner && source == owner->ownerObservable()) {
        bindPreviewArea(owner->ownerPreviewArea());
    }
}

// Takes over a value the area already has. setFromObserverCurrentZoomPresetID would send it
// straight back to the area, so it is stored with setForSelf and announced separately. The read
// methods below follow the same rule.
void ToolBarAreaPresentationModel::readZoomPreset() {
    if (const auto area = getPreviewArea()) {
        setForSelfCurrentZoomPresetID(area->getCurrentZoomPreset());
        notifyForViewModelCurrentZoomPresetIDChanged(true);
        notifyCurrentZoomPresetIDChanged(nullptr);
    }
}

void ToolBarAreaPresentationModel::readPageDirection() {
    if (const auto area = getPreviewArea()) {
        setForSelfCurrentPageDirectionID(area->getCurrentPageDirection());
        notifyForViewModelCurrentPageDirectionIDChanged(true);
        notifyCurrentPageDirectionIDChanged(nullptr);
    }
}

void ToolBarAreaPresentationModel::readPreviewType() {
    if (const auto area = getPreviewArea()) {
        setForSelfCurrentPreviewTypeID(area->getCurrentPreviewType());
        notifyForViewModelCurrentPreviewTypeIDChanged(true);
        notifyCurrentPreviewTypeIDChanged(nullptr);
    }
}

void ToolBarAreaPresentationModel::readCanRollPaperPreview() {
    if (const auto area = getPreviewArea()) {
        setForSelfCanRollPaperPreview(area->getCanRollPaperPreview());
        notifyCanRollPaperPreviewChanged(nullptr);
    }
}

void ToolBarAreaPresentationModel::setFromObserverCurrentPageDirectionID(
    model::PreviewOrientID value, model::Observer* originator, bool notifyView) {
    ToolBarAreaPresentationModelBase::setFromObserverCurrentPageDirectionID(value, originator,
                                                                            notifyView);
    if (const auto area = getPreviewArea()) {
        area->setFromObserverCurrentPageDirection(value, this, true);
    }
}

// The area gets the preview type here, while onCurrentPreviewTypeIDChanged stores it in the layout
// setting and the gallery wrap.
void ToolBarAreaPresentationModel::setFromObserverCurrentPreviewTypeID(PreviewTypeID value,
                                                                       model::Observer* originator,
                                                                       bool notifyView) {
    ToolBarAreaPresentationModelBase::setFromObserverCurrentPreviewTypeID(value, originator,
                                                                          notifyView);
    if (const auto area = getPreviewArea()) {
        area->setFromObserverCurrentPreviewType(value, this, true);
    }
}
// ---- end of the preview area ----

} // namespace qmk::view_model

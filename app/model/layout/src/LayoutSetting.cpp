/*
 * Holds the layout settings of a print and keeps them in step with the image root, the print
 * settings and the layout category. The initialize methods build the choice lists, then
 * initializeAtStartup() stores the sources and pulls their values in through the synchronize
 * methods. Category and borderless state together decide whether slots can be operated on, which
 * in turn drives the size limits and the registration marks shown. The hooks at the end recompute
 * dependent values when one of these inputs changes. toDefault() loads presets and permissions
 * from the rules of the current category.
 */
#include "qmk/layout/LayoutSetting.h"

#include "LayoutStrings.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCategoryTypeRulesFactory.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/layout/PositionType.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <climits>

namespace qmk::model {

namespace {
// Stands for "no limit" in the size queries when slot operation is not available.
constexpr int32_t kUnlimited = INT_MAX;
} // namespace

std::shared_ptr<LayoutSetting> LayoutSetting::create() {
    return qmk::createInstance<LayoutSetting, LayoutSettingBase>();
}

void LayoutSetting::initialize() {
    // The three lists must exist before a lookup by id or a restore from a favourite can find an
    // item.
    initializeImagePositionType();
    initializeMarginAlignments();
    initializeCenterAlignments();
}

void LayoutSetting::initializeImagePositionType() {
    const struct {
        PositionTypeID id;
        const char* key;
    } items[] = {{0, "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_SIZE"},
                 {1, "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_MARGIN"}};
    std::vector<std::shared_ptr<PositionType>> list;
    for (const auto& item : items) {
        auto type = PositionType::create();
        type->setId(item.id);
        type->setName(layoutString(item.key));
        list.push_back(type);
    }
    setImagePositionTypes(list);
    // The first entry, id 0, is the initial choice. The table is never empty, so front() is valid.
    setCurrentImagePositionType(list.front());
}

void LayoutSetting::initializeMarginAlignments() {
    // Listed with 3 before 2.
    const struct {
        MarginAlignmentID id;
        const char* key;
        bool left;
        // The flags tell which offset can still be edited: both for id 0, neither for id 1, left
        // for id 3 and top for id 2. Position and id differ here, since the third entry has id 3,
        // so items must be looked up by id.
        bool top;
    } items[] = {{0, "IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING", true, true},
                 {1, "IDS_MAIN_LAYOUT_CENTERED", false, false},
                 {3, "IDS_MAIN_LAYOUT_MOVE_HORIZONTALLY", true, false},
                 {2, "IDS_MAIN_LAYOUT_MOVE_VERTICALLY", false, true}};
    std::vector<std::shared_ptr<MarginAlignment>> list;
    for (const auto& item : items) {
        auto alignment = MarginAlignment::create();
        alignment->setId(item.id);
        alignment->setName(layoutString(item.key));
        alignment->setIsEnableChangeImageRectLeft(item.left);
        alignment->setIsEnableChangeImageRectTop(item.top);
        list.push_back(alignment);
    }
    setMarginAlignments(list);
    setCurrentMarginAlignment(list.front());
}

void LayoutSetting::initializeCenterAlignments() {
    const struct {
        CenterAlignmentID id;
        const char* key;
    } items[] = {{0, "IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING"},
                 {1, "IDS_MAIN_LAYOUT_ALIGNMENT_CENTER"},
                 {3, "IDS_MAIN_LAYOUT_ALIGNMENT_HCENTER"},
                 {2, "IDS_MAIN_LAYOUT_ALIGNMENT_VCENTER"}};
    std::vector<std::shared_ptr<CenterAlignment>> list;
    for (const auto& item : items) {
        auto alignment = CenterAlignment::create();
        alignment->setId(item.id);
        alignment->setName(layoutString(item.key));
        list.push_back(alignment);
    }
    setCenterAlignments(list);
    // The setter also records the former current item as the previous one, so the choice made here
    // is not yet a previous alignment.
    setCurrentCenterAlignment(list.front());
}

void LayoutSetting::initializeAtStartup(const IImageRootAccessor* imageRoot,
                                        const IPrintSettingAccessor* printSetting,
                                        const ILayoutCategoryAccessor* category,
                                        const std::shared_ptr<PrinterMarks>& printerMarks) {
    // The accessors are kept as raw pointers without ownership and must outlive their use here.
    // They are stored before synchronizeAll(), which reads through them.
    imageRoot_ = imageRoot;
    printSetting_ = printSetting;
    category_ = category;
    // Comes before the synchronisation because a category change can read the registration mark
    // choice from these marks.
    setPrinterMarks(printerMarks);
    synchronizeAll();
    setIsApplyingAllImages(false);
    setIsApplyingAllPages(true);
}

// ---- synchronisation ------------------------------------------------------------------

void LayoutSetting::synchronizeAll() {
    synchronizeImageRoot();
    synchronizePrintSetting();
    synchronizeLayoutCategory();
}

void LayoutSetting::synchronizeImageRoot() {
    // Without an image root the list is emptied, so no images of an earlier root remain.
    images_ = imageRoot_ ? imageRoot_->mainImages() : std::vector<std::shared_ptr<Image>>();
}

void LayoutSetting::synchronizePrintSetting() {
    // Without print settings the values taken over earlier stay in force.
    if (!printSetting_) {
        return;
    }
    setPaperSizeInfo(PaperSizeInfo::create(printSetting_->currentLayoutPaperSizeInfo()));
    setCanBorderlessLayout(printSetting_->canBorderlessPrint());
    // The category is asked from its accessor, not from this object's own copy, because
    // synchronizeAll() updates that copy after this method. Nesting forces the roll fit off
    // whatever the print settings say.
    const bool nesting =
        category_ && category_->getCurrentLayoutCategoryTypeID() == kCategoryNesting;
    rollFit_ = nesting ? false : printSetting_->isFitRoll();
    basedOnImageSize_ = printSetting_->isBasedOnImageSize();
    rotate90_ = printSetting_->isRotate90Angle();
    setIsCurrentInputBinRollPaper(printSetting_->isCurrentInputBinRollPaper());
    hasRollType_ = printSetting_->hasRollPaper();
    const Size customMax = printSetting_->customPaperSizeMax_100mm();
    setInnerCustomPaperSizeMax_100mm(Size::create(customMax));
    // With roll paper the print settings decide the borderless state. Otherwise the value held
    // here is kept, subject to the hook that clears it when borderless layout becomes impossible.
    if (hasRollType_) {
        setIsBorderlessLayout(printSetting_->isBorderlessPrint());
    }
}

void LayoutSetting::synchronizeLayoutCategory() {
    // Without a category accessor the standard category applies.
    setLayoutCategoryType(category_ ? category_->getCurrentLayoutCategoryTypeID()
                                    : kCategoryStandard);
}

void LayoutSetting::synchronizePrinterMarks() {
    if (auto marks = getPrinterMarks()) {
        // The marks hold the user's choice. It is copied first, then the update works out whether
        // that choice can be shown.
        registrationMarksChoice_ = marks->getIsUsingRegistrationMarks();
        updateIsUsingRegistrationMarks(nullptr);
    }
}

// ---- registration marks -----------------------------------------------------------

void LayoutSetting::setFromObserverIsUsingRegistrationMarks(bool value, Observer* originator) {
    // Compared with the stored choice, not with the value shown. If the choice is true but a
    // borderless layout shows it as off, another call with true ends here.
    if (value != registrationMarksChoice_) {
        registrationMarksChoice_ = value;
        updateIsUsingRegistrationMarks(originator);
    }
}

void LayoutSetting::updateIsUsingRegistrationMarks(Observer* originator) {
    // The value shown before the update decides both whether the marks are written and whether
    // observers are told. Say the choice is true and shown: when slot operation becomes
    // unavailable, the shown value turns false and observers are notified, but the printer marks
    // are not written. When it becomes available again, true is shown, written to the marks and
    // notified.
    const bool old = getIsUsingRegistrationMarks();
    if (isAvailableSlotOperation()) {
        setForSelfIsUsingRegistrationMarks(registrationMarksChoice_);
        if (registrationMarksChoice_ != old) {
            setForObservableIsUsingRegistrationMarks(registrationMarksChoice_);
        }
    } else {
        // Shown as off; the printer marks keep the user's choice.
        setForSelfIsUsingRegistrationMarks(false);
    }
    if (getIsUsingRegistrationMarks() != old) {
        notifyIsUsingRegistrationMarksChanged(originator);
    }
}

// ---- category defaults ------------------------------------------------------------

void LayoutSetting::toDefault() {
    // With roll paper the borderless state belongs to the print settings and is left alone.
    if (!hasRollType_) {
        setIsBorderlessLayout(false);
    }
    auto spec = LayoutCategoryTypeRulesFactory::factory(getLayoutCategoryType());
    // A category without rules gets no presets and neither permission, so getApplyingMode() then
    // answers with the current slot.
    if (!spec) {
        setRegisteredPresetLayoutTypes({});
        enableApplyingAllPages_ = false;
        enableApplyingAllImages_ = false;
        return;
    }
    setRegisteredPresetLayoutTypes(spec->getPresetLayoutTypeInfos());
    enableApplyingAllPages_ = spec->getIsEnableApplyingAllPages();
    enableApplyingAllImages_ = spec->getIsEnableApplyingAllImages();
}

PresetLayoutType LayoutSetting::getDefaultPresetLayoutType() const {
    auto spec = LayoutCategoryTypeRulesFactory::factory(getLayoutCategoryType());
    // Falls back to the single preset when the category has no rules.
    return spec ? spec->getDefaultPresetLayoutType() : PresetLayoutOne;
}

std::shared_ptr<LayoutTypeInfo> LayoutSetting::getDefaultPresetLayoutTypeInfo() const {
    // The preset comes from the rules of the current category, while the list searched is the one
    // registered by toDefault(). The result is null when that list has no match.
    const PresetLayoutType preset = getDefaultPresetLayoutType();
    for (const auto& info : getRegisteredPresetLayoutTypes()) {
        if (info && info->getIsEqualPreset(preset)) {
            return info;
        }
    }
    return nullptr;
}

std::shared_ptr<LayoutTypeInfo>
LayoutSetting::getRegisteredPresetLayoutTypeInfo(PresetLayoutType preset) const {
    for (const auto& info : getRegisteredPresetLayoutTypes()) {
        if (info && info->getPresetLayoutType() == preset) {
            return info;
        }
    }
    return nullptr;
}

// ---- lookups ----------------------------------------------------------------------------

std::shared_ptr<MarginAlignment> LayoutSetting::getMarginAlignment(MarginAlignmentID id) const {
    // Searched by id because list positions do not follow the ids. An unknown id gives null, which
    // setCurrentMarginAlignmentById() passes on as the new choice.
    for (const auto& item : getMarginAlignments()) {
        if (item && item->getId() == id) {
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<CenterAlignment> LayoutSetting::getCenterAlignment(CenterAlignmentID id) const {
    for (const auto& item : getCenterAlignments()) {
        if (item && item->getId() == id) {
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<PositionType> LayoutSetting::getImagePositionType(PositionTypeID id) const {
    for (const auto& item : getImagePositionTypes()) {
        if (item && item->getId() == id) {
            return item;
        }
    }
    return nullptr;
}

void LayoutSetting::setCurrentMarginAlignmentById(MarginAlignmentID id) {
    setCurrentMarginAlignment(getMarginAlignment(id));
}

void LayoutSetting::setCurrentCenterAlignmentById(CenterAlignmentID id) {
    // Both old values must be read before the setter below, which overwrites the previous
    // alignment. A missing item becomes -1 and so matches none of the conditions.
    const auto current = getCurrentCenterAlignment();
    const auto previous = getPrevCenterAlignment();
    const int32_t c = current ? current->getId() : -1;
    const int32_t p = previous ? previous->getId() : -1;
    setCurrentCenterAlignment(getCenterAlignment(id));
    // Moving between ids 2 and 3, or a previous id of 1, makes item 1 the new previous alignment.
    // With current 2 and previous 3, choosing 0 gives current 0 and previous 1. With current 0 and
    // previous 0, choosing 2 gives 2 for both.
    if ((c == 2 && p == 3) || (c == 3 && p == 2) || p == 1) {
        setPrevCenterAlignment(getCenterAlignment(1));
    } else {
        setPrevCenterAlignment(getCurrentCenterAlignment());
    }
}

// ---- queries ----------------------------------------------------------------------------

ImageSlotApplyingMode LayoutSetting::getApplyingMode() const {
    // A mode needs both the permission of the category and the user's choice. All pages is tested
    // first and wins if both modes qualify; if the category permits images alone, a chosen
    // all-pages flag is ignored.
    if (enableApplyingAllPages_ && getIsApplyingAllPages()) {
        return ImageSlotApplyingAllPages;
    }
    if (enableApplyingAllImages_ && getIsApplyingAllImages()) {
        return ImageSlotApplyingAllImages;
    }
    return ImageSlotApplyingCurrent;
}

bool LayoutSetting::isAvailableSlotOperation() const {
    const TypeID category = getLayoutCategoryType();
    // A borderless layout rules out slot operation except in the nesting and gallery wrap
    // categories.
    return !getIsBorderlessLayout() || category == kCategoryNesting ||
           category == kCategoryGalleryWrap;
}

Size LayoutSetting::getCustomPaperSizeMax_100mm() const {
    if (!isAvailableSlotOperation()) {
        return Size(kUnlimited, kUnlimited);
    }
    const auto max = getInnerCustomPaperSizeMax_100mm();
    // A size of 0 by 0 means that no maximum has been taken from the print settings yet, unlike
    // kUnlimited above.
    return max ? Size(max->getWidth(), max->getHeight()) : Size(0, 0);
}

Size LayoutSetting::getSlotSizeMax_100mm() const {
    if (!isAvailableSlotOperation()) {
        return Size(kUnlimited, kUnlimited);
    }
    // With roll paper the general slot limit applies instead of the custom paper maximum.
    if (hasRollType_) {
        return LayoutCalc::getMaxSlotSize_100mm();
    }
    return getCustomPaperSizeMax_100mm();
}

std::vector<std::shared_ptr<ImageIDSet>> LayoutSetting::getAllImageIDSets() const {
    std::vector<std::shared_ptr<ImageIDSet>> sets;
    // Flattens the images into one entry per image item, in list order: images with 2 and 1 items
    // give 3 entries. Images without an id are left out, as the id is dereferenced below.
    for (const auto& image : images_) {
        if (!image || !image->getId()) {
            continue;
        }
        for (const auto& item : image->getImageItems()) {
            if (item) {
                sets.push_back(
                    std::make_shared<ImageIDSet>(*image->getId(), item->getImageItemID()));
            }
        }
    }
    return sets;
}

// ---- hooks ------------------------------------------------------------------------------

void LayoutSetting::onCanBorderlessLayoutChanged() {
    // Keeps the rule that a layout is not borderless when the printer settings do not allow it.
    if (!getCanBorderlessLayout() && getIsBorderlessLayout()) {
        setIsBorderlessLayout(false);
    }
}

void LayoutSetting::onIsBorderlessLayoutChanged() {
    // The borderless state feeds isAvailableSlotOperation(), so the marks shown must be worked out
    // again. Gallery wrap allows slot operation either way and needs no update.
    if (getLayoutCategoryType() != kCategoryGalleryWrap) {
        updateIsUsingRegistrationMarks(nullptr);
    }
}

void LayoutSetting::onLayoutCategoryTypeChanged() {
    // Leaving one category for another can change whether marks may be shown, so the choice is
    // read again from the printer marks. Switching to gallery wrap leaves the current values
    // alone.
    if (getLayoutCategoryType() != kCategoryGalleryWrap) {
        synchronizePrinterMarks();
    }
}

} // namespace qmk::model

/*
 * Holds the layout document together: the settings, the page list, the current layout type and the
 * editors that change them. A new layout type enters through its setter, whose hook builds pages
 * with a creator from the delegate or the factory and swaps the page list. An edited layout can
 * turn custom, which records its pages in a custom setting. The editors and command bases share
 * one context, which is filled at start-up and reads settings and pages back through this object.
 * Property changes arrive in the hooks near the end, which recompute limits and command flags.
 */
#include "qmk/layout/Layout.h"

#include "LayoutEditorHost.h"
#include "LayoutStrings.h"
#include "NoTextSetting.h"
#include "qmk/layout/RegisterLayoutInfo.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Size100mm.h"
#include "qmk/common/ValueSaver.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/layout/ILastSlotSizeSettingAccessor.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCategoryTypeRulesFactory.h"
#include "qmk/layout/LayoutCopyPasteEditor.h"
#include "qmk/layout/LayoutFavoriteEditor.h"
#include "qmk/layout/LayoutInfoCreator.h"
#include "qmk/layout/LayoutNewSlotEditor.h"
#include "qmk/layout/LayoutPageEditor.h"
#include "qmk/layout/LayoutPrintQueries.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/layout/LayoutTextEditor.h"
#include "qmk/layout/RegisteredLayoutIDGenerator.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printsettings/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/userdata/UserDataPath.h"

#include <algorithm>

namespace qmk::model {

namespace {

// The texts are part of the layout's document: a change of them alone (the
// photo information switched on, whose text slots hang on the image slots
// and announce nothing) is a change of the layout, so the preview and the
// favourites follow it as they follow the header and footer.
Observable* textSettingObservable(ITextSettingModel* texts) {
    // A null model, or one that is not an Observable, gives null, so callers test the result
    // before registering it.
    return dynamic_cast<Observable*>(texts);
}

// The categories that offer automatic arranging; the visibility and the enabling of that command
// both ask here.
bool isArrangeOrNesting(TypeID c) {
    return c == kCategoryArrange || c == kCategoryNesting;
}

} // namespace

// Owns the editors and what they share. Members are built in the order they are declared, and the
// later ones take references to the earlier ones: the page editor needs the slot editor, the
// new-slot editor needs both, and copy and paste needs the new-slot editor. Reordering the members
// would hand out references to objects not yet built.
struct Layout::Editors {
    // This runs before the layout's own bases exist, so the hosts may keep the reference but must
    // not call the layout through it yet.
    explicit Editors(Layout& layout)
        : host(std::make_shared<EditorHost>(layout))
        , printQueries(context)
        , slots(context, *host)
        , texts(context)
        , pages(context, *host, slots)
        , newSlots(context, *host, slots, pages)
        , copyPaste(context, *host, newSlots, slots)
        , favoriteHost(makeFavoriteHost(layout))
        , favorites(context, *favoriteHost) {}

    // What the editors and the command bases share; the document refers to it.
    LayoutContext context;
    std::shared_ptr<EditorHost> host;
    LayoutPrintQueries printQueries;
    LayoutSlotEditor slots;
    LayoutTextEditor texts;
    LayoutPageEditor pages;
    LayoutNewSlotEditor newSlots;
    LayoutCopyPasteEditor copyPaste;
    // Declared before the favourites editor, which refers to it; destruction runs in reverse, so
    // the editor goes first.
    std::unique_ptr<ILayoutFavoriteEditorHost> favoriteHost;
    LayoutFavoriteEditor favorites;
};

// The editors and their context are built first, so that the command bases
// can hold them, and nothing of the document is read before its bases exist;
// the slot size editor, handed the document as an interface, is built after
// them.
Layout::Layout()
    : Layout(std::make_unique<Editors>(*this)) {}

// The bases are built before the members, so they read the parameter while it still owns the
// editors. Once editors_ has taken it over the parameter is empty, which is why later initialisers
// read the member and why editors_ must be declared ahead of them. The move changes the owner and
// not the address, so the references the bases took stay valid. The slot size commands get a
// reference to slotSizes_ before it is built and may only store it.
Layout::Layout(std::unique_ptr<Editors> editors)
    : LayoutSlotCommands(*this, editors->slots)
    , LayoutSlotSizeCommands(*this, slotSizes_)
    , LayoutPageCommands(*this, editors->pages)
    , LayoutNewSlotCommands(*this, editors->newSlots)
    , LayoutCopyPasteCommands(*this, editors->copyPaste)
    , LayoutTextCommands(editors->context, editors->texts)
    , LayoutQueries(editors->context)
    , LayoutSelectionCommands(*this, editors->context, *this)
    , LayoutPaperChangeCommands(*this, editors->context, *this)
    , LayoutPageOptionCommands(editors->context)
    , LayoutPrintCommands(editors->printQueries)
    , LayoutFavoriteCommands(editors->favorites)
    , context_(editors->context)
    , editors_(std::move(editors))
    , printQueries_(editors_->printQueries)
    , slots_(editors_->slots)
    , slotSizes_(context_, slots_, *editors_->host, *this)
    , texts_(editors_->texts)
    , pages_(editors_->pages)
    , newSlots_(editors_->newSlots)
    , copyPaste_(editors_->copyPaste)
    , favorites_(editors_->favorites)
    , idGenerator_(std::make_unique<RegisteredLayoutIDGenerator>()) {}

// Defaulted here, where Editors is a complete type, because the unique pointer to it has to be
// able to delete it.
Layout::~Layout() = default;

std::shared_ptr<Layout> Layout::create() {
    return qmk::createInstance<Layout, LayoutBase>();
}

void Layout::initialize() {
    // Bound first, so that whoever reads through the context while the setters below announce
    // their changes reaches this layout.
    bindContext();
    setSetting(LayoutSetting::create());
    setRegisterLayoutInfo(RegisterLayoutInfo::create());
}

// The callbacks ask for the property at each call instead of keeping a pointer, so the editors
// follow when the page list or the setting is replaced. An assignment to the whole context
// overwrites them, and this has to run again afterwards.
void Layout::bindContext() {
    context_.pageList = [this] { return getCurrentLayoutInfo(); };
    context_.settings = [this] { return getSetting(); };
}

// ---- start-up -----------------------------------------------------------------------------

void Layout::initializeAtStartup(const LayoutContext& context) {
    // Remembered because the assignment below overwrites it: a context that comes without a text
    // setting keeps the one in use.
    auto textSetting = context_.textSetting;
    // Assigned in place, so the editors and command bases that refer to this context see the new
    // contents without being told.
    context_ = context;
    if (!context_.textSetting) {
        context_.textSetting = textSetting;
    }
    // The registration moves only when the text setting really changed; the old one is taken off
    // first, so that its changes no longer count as changes of this layout.
    if (context_.textSetting != textSetting) {
        if (auto* old = textSettingObservable(textSetting.get())) {
            unregisterObservableFromStatusManagers(old);
        }
        if (auto* texts = textSettingObservable(context_.textSetting.get())) {
            registerObservableToStatusManagers(texts);
        }
    }
    // The assignment above replaced the callbacks too, so they are bound again before the setting
    // starts up.
    bindContext();

    auto setting = getSetting();
    if (setting) {
        setting->initializeAtStartup(context_.imageRoot, context_.printSetting, context_.category,
                                     context_.printerMarks);
        if (context_.printerMarks) {
            // The setting observes the printer marks after it has been initialised with them, not
            // before.
            context_.printerMarks->registerObserver(setting);
        }
        if (context_.textSetting) {
            context_.textSetting->updateTextInputSetting(setting->getIsBorderlessLayout(),
                                                         setting->getLayoutCategoryType());
        }
    }
    // A context without a registered list gets a new one, so the lines below can use it unchecked.
    // The list is initialised before the registered layout information receives it.
    if (!context_.registeredLayouts) {
        context_.registeredLayouts = std::make_shared<RegisteredLayoutSettingList>();
    }
    context_.registeredLayouts->initializeAtStartup();
    if (auto registered = getRegisterLayoutInfo(); registered && setting) {
        registered->initializeAtStartup(context_.registeredLayouts,
                                        setting->getLayoutCategoryType(),
                                        setting->getIsBorderlessLayout());
    }
    // Set at the very end, after the parts above have started; a missing setting does not prevent
    // it.
    initialized_ = true;
}

void Layout::initializePresetLayout() {
    // The plug-in host then sizes the slot to the first image; that follows
    // with the slot resizing commands.
    toDefaultPresetLayout();
}

void Layout::toDefaultPresetLayout() {
    auto setting = getSetting();
    if (!setting) {
        return;
    }
    // The setting is reset first, because the default type is then asked of the reset setting.
    // Storing that type runs the hook that builds the pages.
    setting->toDefault();
    setCurrentLayoutTypeInfo(setting->getDefaultPresetLayoutTypeInfo());
}

// Builds a page list for the current type and puts it in place of the old one. Without a creator
// the old pages stay. The page direction is carried over from the old list, and is 0 when there
// was none.
void Layout::initializeLayoutInfo() {
    auto creator = createLayoutInfoCreator(nullptr);
    // A registered layout whose own file cannot be read makes no page: its
    // file is kept aside and the layout named for the user, and the
    // category's first layout takes its place.
    const auto current = getCurrentLayoutTypeInfo();
    // This applies to registered layouts alone; for other types a missing creator simply ends the
    // method below.
    const auto setting = getSetting();
    if (!creator && current && current->isUserSettingLayout() && context_.registeredLayouts &&
        setting) {
        context_.registeredLayouts->keepAsideUnreadableLayout(current->getLayoutID());
        if (const auto registered = getRegisterLayoutInfo()) {
            registered->updpateRegisteredLayoutInfo(setting->getLayoutCategoryType(),
                                                    setting->getIsBorderlessLayout());
        }
        setCurrentLayoutTypeInfo(setting->getDefaultPresetLayoutTypeInfo());
        // The first answer was for the type just given up, so a creator is asked for again with
        // the default type in place.
        creator = createLayoutInfoCreator(nullptr);
    }
    if (!creator) {
        return;
    }
    auto old = getCurrentLayoutInfo();
    // Read before the page list is replaced, since the new list does not know the direction of the
    // old one.
    const PreviewOrientID direction = old ? old->getCurrentPageDirection() : 0;
    auto info = creator->layoutInfo();
    // A preset page on a sheet lying across reads as the sheet lies.
    if (const auto type = getCurrentLayoutTypeInfo();
        info && type && type->isFixedLayout() && isSheetLyingAcross()) {
        // Done on the new list before it becomes current, so observers of the page list find the
        // orientation already settled.
        info->setPaperOrient(presetPageOrientation(type->getPresetLayoutType()));
    }
    setCurrentLayoutInfo(info);
    if (info) {
        info->setCurrentPageDirection(direction);
    }
    // A favourite keeps its own header/footer edge unless it predates it.
    if (favorites_.headerFooterEdge() == HeaderFooterEdge::FromPaper) {
        // The edge for header and footer is stored first, because the page direction on the next
        // line depends on it. Both override the direction carried over above.
        setHeaderFooterPosition(headerFooterPositionBasedOnPaperSizeAndOrientation());
        setCurrentPageDirection(pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition());
    }
}

// ---- building, preset and custom layouts ----------------------------------------------------

ImageSizes Layout::createImageSizes() const {
    ImageSizes sizes;
    if (auto setting = getSetting()) {
        // Images that are null or have no ID are left out, since the ID is the key that sizes are
        // looked up by.
        for (const auto& image : setting->getImages()) {
            if (image && image->getId()) {
                sizes.emplace(*image->getId(), image->imageSize());
            }
        }
    }
    return sizes;
}

// The way to the factory shared by both creator methods, for preset, registered and custom types.
// Without a factory or a quarter-turn calculator the answer is null, which callers treat as
// nothing to build. A missing setting counts as the standard category without roll fit.
std::shared_ptr<LayoutInfoCreator>
Layout::callFactory(LayoutType type, PresetLayoutType preset, unsigned long registeredIndex,
                    const std::shared_ptr<RegisteredLayoutSetting>& customSetting,
                    const ImageSizes& sizes, const ImageIDSets& sets,
                    const PaperSizeInfo& paper) const {
    if (!factory_ || !context_.rotate90) {
        return nullptr;
    }
    auto setting = getSetting();
    return factory_->createLayoutInfo(
        context_.registeredLayouts.get(), type, preset, registeredIndex, customSetting, sizes, sets,
        paper, isApplyBorderlessPrint(), setting && setting->getIsRollFit(),
        setting ? setting->getLayoutCategoryType() : kCategoryStandard, this, context_.printSetting,
        context_.slotSizeSettings, context_.imageRoot, *context_.rotate90,
        textSettingOrNone(getTextSettingAccessor()), context_.lastSlotAccessor);
}

// Chooses what to build in a fixed order: the delegate's creator, then the type pair passed in,
// then the current type. Without a setting, or with none of the three, the result is null.
std::shared_ptr<LayoutInfoCreator>
Layout::createLayoutInfoCreator(const LayoutTypePair* pair) const {
    auto setting = getSetting();
    if (!setting) {
        return nullptr;
    }
    const ImageSizes sizes = createImageSizes();
    const ImageIDSets sets = getCurrentImageIDSets();
    auto paper =
        setting->getPaperSizeInfo() ? setting->getPaperSizeInfo() : PaperSizeInfo::create();
    // The delegate is asked first and may answer null, which leaves the choice to the code below.
    if (delegate_ && context_.rotate90) {
        if (auto creator = delegate_->layoutCreateLayoutInfoCreator(
                *this, sizes, sets, *paper, *context_.rotate90,
                textSettingOrNone(getTextSettingAccessor()))) {
            return creator;
        }
    }
    auto current = getCurrentLayoutTypeInfo();
    LayoutType type = LayoutTypeCustomizing;
    PresetLayoutType preset = PresetLayoutNone;
    if (pair) {
        type = pair->first;
        preset = pair->second;
    } else if (current) {
        type = current->getType();
        // The question goes through isCurrentLayoutFixed(), so a delegate's verdict decides
        // whether the preset of the current type is used.
        preset = isCurrentLayoutFixed() ? current->getPresetLayoutType() : PresetLayoutNone;
    } else {
        return nullptr;
    }
    // Stays 0 unless the current type is a registered layout, whose place in the registered list
    // is looked up.
    unsigned long index = 0;
    if (current && current->isUserSettingLayout() && getRegisterLayoutInfo()) {
        index = getRegisterLayoutInfo()->getLayoutTypeIndex(current, nullptr);
    }
    // The recorded pages go along for a custom type alone, so other types are not built from stale
    // custom data.
    auto custom = current && current->isCustomizingLayout() ? customLayoutSetting_ : nullptr;
    return callFactory(type, preset, index, custom, sizes, sets, *paper);
}

// Makes a creator for a layout that is not the current one. With a type it builds that type, and
// rows, columns and the flag are ignored; without one it builds an index layout from them. The
// image sets are passed empty in both cases, so the images on the present pages are not handed
// over. The paper is a copy, separate from the setting's own.
std::shared_ptr<LayoutInfoCreator>
Layout::createLayoutInfoCreator(const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                                unsigned columns, bool flag) const {
    auto setting = getSetting();
    if (!setting) {
        return nullptr;
    }
    const ImageSizes sizes = createImageSizes();
    auto paper = setting->getPaperSizeInfo() ? PaperSizeInfo::create(*setting->getPaperSizeInfo())
                                             : PaperSizeInfo::create();
    auto info = getCurrentLayoutInfo();
    const LayoutOrientation orientation = info ? info->getPaperOrient() : LayoutOrientationPortrait;
    if (type) {
        const PresetLayoutType preset =
            type->isFixedLayout() ? type->getPresetLayoutType() : PresetLayoutNone;
        // As in the other method, an index of 0 is passed for types that are not registered.
        unsigned long index = 0;
        if (type->isUserSettingLayout() && getRegisterLayoutInfo()) {
            index = getRegisterLayoutInfo()->getLayoutTypeIndex(type, nullptr);
        }
        auto custom = type->isCustomizingLayout() ? customLayoutSetting_ : nullptr;
        return callFactory(type->getType(), preset, index, custom, sizes, {}, *paper);
    }
    // The index layout does not go through callFactory(), so its conditions are checked here, with
    // the print setting in addition because it is dereferenced.
    if (!factory_ || !context_.rotate90 || !context_.printSetting) {
        return nullptr;
    }
    return factory_->createIndexLayoutInfo(sizes, {}, *paper, *context_.rotate90,
                                           *context_.printSetting, rows, columns, flag, orientation,
                                           textSettingOrNone(getTextSettingAccessor()));
}

// The type's own answer is the starting value, and the delegate may overwrite it through the
// pointer. Callers should ask here and not the type, or they miss the delegate's answer.
bool Layout::isCurrentLayoutFixed() const {
    auto type = getCurrentLayoutTypeInfo();
    bool fixed = type && type->isFixedLayout();
    if (delegate_) {
        delegate_->layoutIsCurrentLayoutFixed(*this, &fixed);
    }
    return fixed;
}

bool Layout::isCurrentLayoutUserSetting() const {
    auto type = getCurrentLayoutTypeInfo();
    return type && type->isUserSettingLayout();
}

bool Layout::isCurrentLayoutCustomizing() const {
    auto type = getCurrentLayoutTypeInfo();
    return type && type->isCustomizingLayout();
}

// The images as placed on the pages. Before there is a page list, the setting's images stand in,
// provided doResetImages_ is on; otherwise the result is empty.
ImageIDSets Layout::getCurrentImageIDSets() const {
    if (auto info = getCurrentLayoutInfo()) {
        return info->getAllImageIDSets();
    }
    if (doResetImages_ && getSetting()) {
        return getSetting()->getAllImageIDSets();
    }
    return {};
}

ImageIDSets Layout::getResetedImageIDSets() const {
    return getSetting() ? getSetting()->getAllImageIDSets() : ImageIDSets{};
}

// Takes the arrangement of a freshly made prototype over into the existing pages, so the page list
// object stays the same. A null type means the current one. Without pages or a creator nothing
// happens.
void Layout::applyPrototypeLayout(bool applyInscribed, const std::pair<bool, bool>& reinitialize,
                                  bool squareImages, const LayoutTypePair* type) {
    auto creator = createLayoutInfoCreator(type);
    auto info = getCurrentLayoutInfo();
    if (!creator || !info) {
        return;
    }
    if (auto prototype = creator->getPrototypeLayout()) {
        info->applyPrototypeLayout(*prototype, applyInscribed, reinitialize, squareImages,
                                   context_.imageRoot, isBasedOnImageSize());
    }
}

// Leaves a fixed layout alone and takes any other back to the default preset. When the page is to
// be kept, its number is remembered across the rebuild, with 1 standing in when there were no
// pages.
void Layout::resetToCurrentPresetLayout(bool keepPage) {
    if (isCurrentLayoutFixed()) {
        return;
    }
    if (!keepPage) {
        toDefaultPresetLayout();
        return;
    }
    auto info = getCurrentLayoutInfo();
    const unsigned page = info ? info->getCurrentPageNum() : 1;
    toDefaultPresetLayout();
    // The page list is fetched anew, because the rebuild replaced the one the number was read
    // from.
    if (auto rebuilt = getCurrentLayoutInfo()) {
        rebuilt->gotoPageAt(page);
    }
}

// Records the present pages as a custom layout and makes that the current type. A layout that is
// already custom is left as it is, and without a paper size ID from the registered printer nothing
// is recorded. The pages themselves stay, since the hook builds new ones for fixed and registered
// types alone.
void Layout::changeCurrentToCustom(const PresetLayoutType* preset) {
    auto current = getCurrentLayoutTypeInfo();
    if (!current || current->isCustomizingLayout()) {
        return;
    }
    const std::string paperSizeID = context_.registeredPrinter
                                        ? context_.registeredPrinter->getCurrentPaperSizeID()
                                        : std::string();
    if (paperSizeID.empty()) {
        return;
    }
    // Whoever hears of the custom layout changes no layout type meanwhile.
    common::ValueSaver<bool> guard(customLayoutApplying_, true);
    auto info = getCurrentLayoutInfo();
    // Taken from the pages before the type changes, so the record shows what the user had in front
    // of them.
    auto pages = info ? info->createRegisteredPageSetting()
                      : std::vector<std::shared_ptr<RegisteredPageSetting>>{};
    const LayoutOrientation orientation = info ? info->getPaperOrient() : LayoutOrientationNone;
    auto setting = getSetting();
    const bool borderless =
        setting && setting->getCanBorderlessLayout() && setting->getIsBorderlessLayout();
    // Unlike borderless, which counts here only when the setting also allows it, roll fit is taken
    // as it is set.
    const bool rollFit = setting && setting->getIsRollFit();
    const TypeID category = setting ? setting->getLayoutCategoryType() : kCategoryStandard;
    // An existing record is filled again instead of replaced, so whoever holds the object sees the
    // latest pages.
    if (!customLayoutSetting_) {
        customLayoutSetting_ = RegisteredLayoutSetting::create(paperSizeID, borderless, rollFit,
                                                               category, orientation, pages);
    } else {
        customLayoutSetting_->setDatas(paperSizeID, borderless, rollFit, category, orientation,
                                       pages);
    }
    // The caller's preset wins, then the preset of a fixed layout. A registered layout turned
    // custom has neither and keeps PresetLayoutNone.
    PresetLayoutType customPreset = PresetLayoutNone;
    if (preset) {
        customPreset = *preset;
    } else if (isCurrentLayoutFixed()) {
        customPreset = current->getPresetLayoutType();
    }
    auto custom = LayoutTypeInfo::createCustomizingLayout(
        UserDataPath::getLayoutCustomFileName(), layoutString("IDS_PRINTSETTING_LAYOUT_CUSTOM"),
        customPreset);
    // Stored before it becomes current: forgetCustomLayoutTypeUnless() then finds both equal and
    // does not clear it.
    setCustomLayoutTypeInfo(custom);
    setCurrentLayoutTypeInfo(custom);
}

// True when the layout is registered and the registered printer offers its paper.
bool Layout::validateLayout(const std::string& layoutID, std::string* paperSizeID,
                            bool* isRollFit) const {
    std::string registeredPaper;
    bool rollFit = false;
    const bool found =
        getRegisterLayoutInfo() &&
        getRegisterLayoutInfo()->getLayoutSetting(layoutID, &registeredPaper, &rollFit, nullptr);
    // The outputs are filled as soon as the layout is found, even if the printer lacks the paper
    // and the result is false. For an unknown layout they are left untouched.
    if (found && paperSizeID) {
        *paperSizeID = registeredPaper;
    }
    if (found && isRollFit) {
        *isRollFit = rollFit;
    }
    return found && context_.registeredPrinter &&
           context_.registeredPrinter->isAvailablePaperSize(registeredPaper);
}

bool Layout::maintainOutsideImageSlots() {
    auto info = getCurrentLayoutInfo();
    auto setting = getSetting();
    // Nesting pages are exempt, and false is also the answer when pages or setting are missing.
    if (!info || !setting || setting->getLayoutCategoryType() == kCategoryNesting) {
        return false;
    }
    return info->maintainOutsideImageSlots(paperRect_100mm(), setting->getSlotSizeMax_100mm());
}

void Layout::maintainAllSlots() {
    // The order of the conditions matters: fixed layouts are not touched, and the slots of every
    // other layout are maintained before the registered type is asked for. A registered layout
    // whose slots were changed no longer matches its file, so it turns custom.
    if (!isCurrentLayoutFixed() && maintainOutsideImageSlots() && isCurrentLayoutUserSetting()) {
        changeCurrentToCustom(nullptr);
    }
}

// Shapes the slots after their images on all pages, for fixed layouts of the standard category
// with borders and without roll fit. In other cases it returns quietly, so callers need not check
// first.
void Layout::fitImageSlotToImageSizeAllPage() {
    auto setting = getSetting();
    auto info = getCurrentLayoutInfo();
    if (!setting || !info || setting->getLayoutCategoryType() != kCategoryStandard ||
        !isCurrentLayoutFixed() || setting->getIsBorderlessLayout() || setting->getIsRollFit()) {
        return;
    }
    info->fitImageSlotToImageSizeAllPage(
        context_.imageRoot, setting->getSlotSizeMax_100mm(),
        context_.textSetting && context_.textSetting->isDisplayPrintPhotoInfo(), paperRect_100mm());
}

// Remembers the current slot's size and inscribed flag as the last slot setting. Borderless and
// roll-fit pages are left out, as are other categories.
void Layout::updateLastSlotSettingIfNeeds() {
    auto setting = getSetting();
    auto info = getCurrentLayoutInfo();
    if (!setting || !info || setting->getLayoutCategoryType() != kCategoryStandard) {
        return;
    }
    // Custom layouts do not count, except while a favourite is being applied, when the type is not
    // looked at.
    if (!favorites_.isApplying() && !isCurrentLayoutFixed() && !isCurrentLayoutUserSetting()) {
        return;
    }
    if (setting->getIsBorderlessLayout() || setting->getIsRollFit() || !context_.lastSlotModifier) {
        return;
    }
    auto slot = info->getCurrentImageSlotInfo();
    if (!slot || !slot->getRect_100mm()) {
        return;
    }
    context_.lastSlotModifier->setSlotSizeSetting(slot->getIsInscribed(),
                                                  Size100mm(slot->getRect_100mm()->getSize()));
}

// Changes the borderless flag and brings the pages in line. A value equal to the present one ends
// here, so no pages are rebuilt for it.
void Layout::setIsBorderlessLayout(bool borderless) {
    auto setting = getSetting();
    if (!setting || setting->getIsBorderlessLayout() == borderless) {
        return;
    }
    setting->setIsBorderlessLayout(borderless);
    // The flag is stored even when the setting cannot lay out borderless; the pages then stay as
    // they are.
    if (!setting->getCanBorderlessLayout()) {
        return;
    }
    if (!isCurrentLayoutFixed()) {
        auto info = getCurrentLayoutInfo();
        const unsigned page = info ? info->getCurrentPageNum() : 1;
        // Registered and custom layouts give way to the default preset, asked for after the flag
        // was stored. The page number was read beforehand, because this call replaces the page
        // list.
        setCurrentLayoutTypeInfo(setting->getDefaultPresetLayoutTypeInfo());
        if (auto rebuilt = getCurrentLayoutInfo()) {
            rebuilt->gotoPageAt(page);
        }
        return;
    }
    // A fixed layout keeps its pages and takes the slots of the new prototype. Fitting to the
    // images comes next, and the last slot size is remembered after both, so it is the final one.
    applyPrototypeLayout(true, {false, false}, false, nullptr);
    fitImageSlotToImageSizeAllPage();
    updateLastSlotSettingIfNeeds();
}

// ---- selection and sorting --------------------------------------------------------------------

// ---- geometry queries -----------------------------------------------------------------------

std::vector<std::shared_ptr<LayoutTypeInfo>> Layout::cloneRegisteredCustomLayoutTypes() const {
    if (!getRegisterLayoutInfo() || !context_.registeredLayouts) {
        return {};
    }
    return context_.registeredLayouts->getRegisteredLayoutTypeInfos();
}

std::pair<bool, std::vector<std::string>> Layout::takeUnreadableRegisteredLayouts() const {
    // Without a list the answer is false with no names.
    if (!context_.registeredLayouts) {
        return {};
    }
    auto unreadable = context_.registeredLayouts->takeUnreadable();
    return {unreadable.list, std::move(unreadable.layoutNames)};
}

// Passes the user's edits of the registered layouts on, along with the current pages and settings.
// With a part missing it answers Nothing and leaves the result unset.
MQTResult
Layout::updateRegisteredLayouts(const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
                                const std::string& layoutID,
                                std::shared_ptr<LayoutTypeInfo>* result) {
    auto registered = getRegisterLayoutInfo();
    auto info = getCurrentLayoutInfo();
    auto setting = getSetting();
    if (!registered || !info || !setting || !context_.rotate90 || !context_.imageRoot || !result) {
        return MQTResult::Nothing;
    }
    // Starts as true, so success is reported unless the call says otherwise. The result is stored
    // even when writing failed.
    bool written = true;
    *result = registered->updateRegisteredLayouts(
        *idGenerator_, items, *info, setting->getLayoutCategoryType(), layoutID,
        setting->getIsBorderlessLayout(), setting->getIsRollFit(), *context_.rotate90,
        *context_.imageRoot, &written);
    return written ? MQTResult::Success : MQTResult::DiskWrite;
}

// ---- accessors and enablement -----------------------------------------------------------------

Margin Layout::currentImageMargin_100mm() const {
    auto margin = getCurrentImageMargin_100mm();
    return margin ? Margin(*margin) : Margin();
}

bool Layout::isAvailableAutoArrangeSlot() const {
    return isArrangeOrNesting(getObservingLayoutCategoryType());
}

void Layout::notifyPaperSizeInfoChanged() {
    auto setting = getSetting();
    auto info = getCurrentLayoutInfo();
    if (setting && setting->getPaperSizeInfo() && info) {
        info->onPaperSizeInfoChanged(*setting->getPaperSizeInfo());
    }
}

void Layout::updateAutoArrangeSlotVisibility() {
    setIsAutoArrangeSlotVisibility(isArrangeOrNesting(getObservingLayoutCategoryType()));
}

void Layout::updateIsAutoArrangeSlotEnable() {
    const TypeID c = getObservingLayoutCategoryType();
    // Arranging needs at least one slot. An arrange page must also have borders, while a nesting
    // page may be borderless.
    setIsAutoArrangeSlotEnable(isArrangeOrNesting(c) && !getCurrentImageSlots().empty() &&
                               (c == kCategoryNesting || !getObservingIsBorderlessLayout()));
}

MarginAlignmentID Layout::marginAlignmentId() const {
    auto m = getObservingCurrentMarginAlignment();
    return m ? m->getId() : 0;
}

// Decides which centring commands are offered, from the category, the margin alignment and the
// borderless flag. The conditions run from the most general to the most particular, so alignment 1
// switches everything off in nesting too.
void Layout::updateAlignmentEnable() {
    const TypeID c = getObservingLayoutCategoryType();
    const MarginAlignmentID m = marginAlignmentId();
    // The arguments are centre, vertical and horizontal, in that order. With alignment 3 outside
    // nesting, for instance, horizontal centring alone stays on; with alignment 2 it is vertical
    // centring alone.
    auto set = [this](bool center, bool vertical, bool horizontal) {
        setIsAlignSlotCenterEnable(center);
        setIsAlignSlotVerticalCenterEnable(vertical);
        setIsAlignSlotHorizontalCenterEnable(horizontal);
    };
    if (getCurrentImageSlots().empty() || m == 1 ||
        (c != kCategoryNesting && getObservingIsBorderlessLayout())) {
        set(false, false, false);
    } else if (c == kCategoryNesting) {
        set(false, false, m != 2);
    } else if (m == 0) {
        set(true, true, true);
    } else if (m == 3) {
        set(false, false, true);
    } else if (m == 2) {
        set(false, true, false);
    }
}

// Removes images that are on no page once there are more image items than the layout can take.
// Placed images stay, even if the number is still too high afterwards.
void Layout::adjustImageItems() {
    if (!context_.imageRoot) {
        return;
    }
    size_t capacity = 0;
    if (layoutCategoryType() == kCategoryNesting) {
        auto spec = LayoutCategoryTypeRulesFactory::factory(kCategoryNesting);
        // Nesting has a maximum of its own, and counts as 0 when there are no rules for it.
        capacity = spec ? spec->getMaxImageSlot() : 0;
    } else {
        // Each slot counts for a hundred items, so 4 slots allow 400, and nothing is removed until
        // there are 401.
        capacity = 100 * getCurrentImageSlots().size();
    }
    size_t items = 0;
    const auto ids = context_.imageRoot->getImageIDs();
    for (const auto& id : ids) {
        items += context_.imageRoot->getImageItemIDs(id).size();
    }
    auto info = getCurrentLayoutInfo();
    if (items <= capacity || !info) {
        return;
    }
    // Collected once before the loop, from all pages; an item counts as shown when both its image
    // ID and its item number match.
    const ImageIDSets placed = info->getAllImageIDSets();
    for (const auto& id : ids) {
        for (int item : context_.imageRoot->getImageItemIDs(id)) {
            const bool shown = std::any_of(placed.begin(), placed.end(), [&](const auto& set) {
                return set->getImageID() == id && set->getImageItemID() == item;
            });
            if (!shown) {
                // Showing the changed image list follows with the image updates.
                context_.imageRoot->removeImageCount(id, item);
            }
        }
    }
}

// Refreshes the registered layouts for the present category and borderless flag; the hooks for
// both call it, since either change makes another selection necessary.
void Layout::updateRegisteredLayoutInfo() {
    auto registered = getRegisterLayoutInfo();
    auto setting = getSetting();
    if (registered && setting) {
        registered->updpateRegisteredLayoutInfo(setting->getLayoutCategoryType(),
                                                setting->getIsBorderlessLayout());
    }
}

// ---- hooks ------------------------------------------------------------------------------------

// Setting the layout type is the command that rebuilds the pages; a type only
// recorded goes through the stored property alone.
void Layout::setFromObserverCurrentLayoutTypeInfo(std::shared_ptr<LayoutTypeInfo> type,
                                                  Observer* originator) {
    // Read before the base class overwrites it, because applyCurrentLayoutType() has to know which
    // type was left.
    const auto previous = getCurrentLayoutTypeInfo();
    LayoutBase::setFromObserverCurrentLayoutTypeInfo(std::move(type), originator);
    applyCurrentLayoutType(previous);
}

void Layout::recordCurrentLayoutType(std::shared_ptr<LayoutTypeInfo> type) {
    // The qualified call goes past the override above, so applyCurrentLayoutType() does not run
    // and the pages stay.
    LayoutBase::setFromObserverCurrentLayoutTypeInfo(std::move(type), qmkSelfObserver());
}

// Drops the custom type when another type becomes current. If the custom type is the one being
// set, it stays.
void Layout::forgetCustomLayoutTypeUnless(const std::shared_ptr<LayoutTypeInfo>& type) {
    if (auto custom = getCustomLayoutTypeInfo(); custom && custom != type) {
        // Whoever hears of it changes no layout type meanwhile.
        common::ValueSaver<bool> guard(customLayoutApplying_, true);
        setCustomLayoutTypeInfo(nullptr);
    }
}

void Layout::setFromObserverCurrentLayoutInfo(std::shared_ptr<LayoutInfo> info,
                                              Observer* originator) {
    // The property still holds the old list at this point, so it can be taken off the status
    // managers. The new list is registered before it is moved into the base call, after which the
    // pointer here is empty. Setting the same list again ends with it registered.
    if (auto old = getCurrentLayoutInfo()) {
        unregisterObservableFromStatusManagers(old.get());
    }
    if (info) {
        registerObservableToStatusManagers(info.get());
    }
    LayoutBase::setFromObserverCurrentLayoutInfo(std::move(info), originator);
}

// Passes the manager on to the pages, the setting and the texts under this model's type ID, so
// that their changes count as changes of the layout. A part added here has to be added to the
// unregistering method too.
void Layout::onRegisterToStatusManager(IModelStatusManager* manager) {
    if (auto info = getCurrentLayoutInfo()) {
        info->registerToStatusManager(modelTypeId(), manager);
    }
    if (auto setting = getSetting()) {
        setting->registerToStatusManager(modelTypeId(), manager);
    }
    if (auto* texts = textSettingObservable(context_.textSetting.get())) {
        texts->registerToStatusManager(modelTypeId(), manager);
    }
}

void Layout::onUnregisterToStatusManager(IModelStatusManager* manager) {
    if (auto info = getCurrentLayoutInfo()) {
        info->unregisterFromStatusManager(manager);
    }
    if (auto setting = getSetting()) {
        setting->unregisterFromStatusManager(manager);
    }
    if (auto* texts = textSettingObservable(context_.textSetting.get())) {
        texts->unregisterFromStatusManager(manager);
    }
}

// Brings pages and images in line with a type that was just stored; the previous type tells
// whether nesting was left. A fixed or registered type builds new pages, and a custom type keeps
// those there are.
void Layout::applyCurrentLayoutType(const std::shared_ptr<LayoutTypeInfo>& previous) {
    auto current = getCurrentLayoutTypeInfo();
    if (!current) {
        // No type means no pages, and the steps below would dereference the missing type.
        setCurrentLayoutInfo(nullptr);
        return;
    }
    forgetCustomLayoutTypeUnless(current);
    // Leaving the nesting preset while the category is still nesting keeps the nested pages
    // instead of building new ones.
    const bool fromNesting = previous && previous->getPresetLayoutType() == PresetLayoutNesting &&
                             layoutCategoryType() == kCategoryNesting;
    const bool fixedOrRegistered = isCurrentLayoutFixed() || current->isUserSettingLayout();
    if (!fromNesting && fixedOrRegistered) {
        initializeLayoutInfo();
    }
    // Comes after the pages are built, because the capacity and the placed images are read from
    // the new pages.
    adjustImageItems();
    if (fixedOrRegistered) {
        fitImageSlotToImageSizeAllPage();
        updateLastSlotSettingIfNeeds();
    }
    // Re-centring on the centring mode follows with the print-setting re-layout.
}

void Layout::onObservingPaperSizeInfoChanged() {
    // The pages hear of the new paper before the limits are computed, so the limits rest on pages
    // that know it.
    notifyPaperSizeInfoChanged();
    updateLimits();
}

void Layout::onObservingCurrentImageSlotInfoChanged() {
    updateLimits();
}

void Layout::onObservingCurrentImageSlotInfoRectChanged() {
    updateLimits();
}

void Layout::onObservingCustomPaperSizeMax_100mmChanged() {
    updateLimits();
}

// Recomputes the slot and margin limits, or just notes that this is due while a command holds them
// back. A command that changes the slot several times so causes one update at its end.
void Layout::updateLimits() {
    if (holdingLimits_) {
        limitsPending_ = true;
        return;
    }
    updateRectLimit();
    updateMarginLimit();
    updateCurrentImageMargin();
}

// The outermost command holds the limits back; nested ones run inside it.
bool Layout::layoutCommandBegins() {
    // False tells a nested command that it does not hold the limits. Only the caller that got true
    // should call layoutCommandEnds(), which releases the hold without counting.
    if (holdingLimits_) {
        return false;
    }
    holdingLimits_ = true;
    return true;
}

bool Layout::layoutIsAreaSelectMode() const {
    return getIsAreaSelectMode();
}

void Layout::layoutEditTurnsCustom() {
    changeCurrentToCustom(nullptr);
}

bool Layout::layoutIsCurrentLayoutFixed() const {
    return isCurrentLayoutFixed();
}

void Layout::layoutCommandEnds() {
    // Released before the update, because updateLimits() would otherwise note the work again
    // instead of doing it.
    holdingLimits_ = false;
    if (limitsPending_) {
        limitsPending_ = false;
        updateLimits();
    }
}

// ---- the limit properties ---------------------------------------------------------------------

void Layout::updateRectLimit() {
    const SlotLimits limits = slots_.limits();
    setMinImageRect_100mm(Rect::create(limits.minImageRect));
    setMaxImageRect_100mm(Rect::create(limits.maxImageRect));
}

// Empty rectangles are stored in place of null, so readers need no null check.
void Layout::clearRectLimit() {
    setMinImageRect_100mm(Rect::create());
    setMaxImageRect_100mm(Rect::create());
}

// A new object each time, so the panel hears of every update.
void Layout::updateMarginLimit() {
    const SlotLimits limits = slots_.limits();
    setMinImageMargin_100mm(std::make_shared<Margin>(limits.minImageMargin));
    setMaxImageMargin_100mm(std::make_shared<Margin>(limits.maxImageMargin));
    setMinImageMarginPosition_100mm(std::make_shared<Margin>(limits.minImageMarginPosition));
    setMaxImageMarginPosition_100mm(std::make_shared<Margin>(limits.maxImageMarginPosition));
}

void Layout::clearMarginLimit() {
    setMinImageMargin_100mm(std::make_shared<Margin>());
    setMaxImageMargin_100mm(std::make_shared<Margin>());
    setMinImageMarginPosition_100mm(std::make_shared<Margin>());
    setMaxImageMarginPosition_100mm(std::make_shared<Margin>());
}

void Layout::updateCurrentImageMargin() {
    setCurrentImageMargin_100mm(std::make_shared<Margin>(slots_.limits().currentImageMargin));
}

void Layout::clearCurrentImageMargin() {
    setCurrentImageMargin_100mm(std::make_shared<Margin>());
}

// Both sets of flags depend on whether there are slots at all, so the first slot added and the
// last one removed must pass through here.
void Layout::onObservingCurrentImageSlotsChanged() {
    updateIsAutoArrangeSlotEnable();
    updateAlignmentEnable();
}

void Layout::onObservingLayoutCategoryTypeChanged() {
    const TypeID c = getObservingLayoutCategoryType();
    if (auto setting = getSetting()) {
        // The setting is brought in line with the print setting before the flags below are worked
        // out.
        setting->synchronizePrintSetting();
    }
    setIsAutoArrangeSlotVisibility(isArrangeOrNesting(c));
    updateIsAutoArrangeSlotEnable();
    // Nesting hides centre and vertical centring. Horizontal centring is not touched here, since
    // updateAlignmentEnable() can still offer it in nesting.
    setIsAlignSlotCenterVisibility(c != kCategoryNesting);
    setIsAlignSlotVerticalCenterVisibility(c != kCategoryNesting);
    updateAlignmentEnable();
    updateRegisteredLayoutInfo();
}

void Layout::onObservingIsBorderlessLayoutChanged() {
    updateIsAutoArrangeSlotEnable();
    updateAlignmentEnable();
    // A borderless page has no margin for its texts: they would print over the
    // photographs, so the header, footer and photo information follow.
    if (auto setting = getSetting(); setting && context_.textSetting) {
        // The text setting learns of the new state first, and the header, footer and photo
        // information are laid out from it afterwards.
        context_.textSetting->updateTextInputSetting(setting->getIsBorderlessLayout(),
                                                     setting->getLayoutCategoryType());
        updatePrintHeaderSettingsLayout();
        updatePrintFooterSettingsLayout();
        updatePhotoInfoLayout();
    }
    updateRegisteredLayoutInfo();
}

void Layout::onObservingIsCurrentInputBinRollPaperChanged() {
    updateAutoArrangeSlotVisibility();
    updateIsAutoArrangeSlotEnable();
}

void Layout::onObservingCurrentMarginAlignmentChanged() {
    updateAlignmentEnable();
}

// The margin alignment follows the centre alignment in the standard category;
// the commands that change the centre alignment place the slots.
void Layout::onObservingCurrentCenterAlignmentChanged() {
    auto center = getObservingCurrentCenterAlignment();
    auto setting = getSetting();
    // Without a centre alignment, pages or a setting, the margin alignment stays as it was.
    if (!center || !getCurrentLayoutInfo() || !setting) {
        return;
    }
    MarginAlignmentID margin = 0;
    if (const CenterAlignmentID id = center->getId();
        id != 0 && getObservingLayoutCategoryType() == kCategoryStandard) {
        // The numbers 2 and 3 change places: centre alignment 2 stores margin alignment 3, under
        // which a slot moves sideways only, and 3 stores 2. Other numbers, and other categories,
        // give 0.
        margin = id == 1 ? 1 : id == 2 ? 3 : id == 3 ? 2 : 0;
    }
    setting->setCurrentMarginAlignmentById(margin);
}

} // namespace qmk::model

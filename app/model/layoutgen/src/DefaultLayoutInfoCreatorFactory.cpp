/*
 * Turns the current layout choice into the creator that will build its pages. The virtual methods
 * only forward to static functions, where the decision is made from the arguments alone. The
 * checks run in a fixed order, and an earlier match hides the later ones. Registered and custom
 * layouts meet in one last step, which treats borderless settings as presets and bordered ones as
 * free arrangements. Callers must test the result, as a refused choice comes back as an empty
 * pointer.
 */
#include "DefaultLayoutInfoCreatorFactory.h"

#include "FitRollEdge1in1LayoutCreator.h"
#include "GalleryWrapLayoutCreator.h"
#include "IndexLayoutCreator.h"
#include "NestingLayoutCreator.h"
#include "NoEdgeLayoutCreator.h"
#include "PresetEdgeLayoutCreator.h"
#include "RegisterEdgeLayoutCreator.h"
#include "qmk/layout/ILayoutCategoryTypeRules.h"
#include "qmk/layout/LayoutCategoryTypeRulesFactory.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"

namespace qmk::model {

// The static function returns the narrower LayoutInfoCreatorFrame pointer, which converts to the
// base type here; an empty one stays empty.
std::shared_ptr<LayoutInfoCreator> DefaultLayoutInfoCreatorFactory::createLayoutInfo(
    RegisteredLayoutSettingList* registeredLayouts, LayoutType type, PresetLayoutType preset,
    unsigned long registeredIndex, const std::shared_ptr<RegisteredLayoutSetting>& customSetting,
    const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
    const PaperSizeInfo& paperSizeInfo, bool isBorderless, bool isRollFit, TypeID category,
    const ILayoutAccessor* layout, const IPrintSettingAccessor* printSetting,
    const ISlotSizeSettingsAccessor* slotSizeSettings, const IImageRootAccessor* imageRoot,
    const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& textSetting,
    const ILastSlotSizeSettingAccessor* lastSlotSize) const {
    return createLayoutInfoCreator(registeredLayouts, type, preset, registeredIndex, customSetting,
                                   imageSizes, imageIDSets, paperSizeInfo, isBorderless, isRollFit,
                                   category, layout, printSetting, slotSizeSettings, imageRoot,
                                   rotate90, textSetting, lastSlotSize);
}

std::shared_ptr<LayoutInfoCreator> DefaultLayoutInfoCreatorFactory::createIndexLayoutInfo(
    const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
    const PaperSizeInfo& paperSizeInfo, const IRotate90AngleCalculator& rotate90,
    const IPrintSettingAccessor& printSetting, unsigned rows, unsigned columns,
    bool rollPaperPreview, LayoutOrientation orientation,
    const ITextSettingAccessor& textSetting) const {
    return createIndexLayoutInfoCreator(imageSizes, imageIDSets, paperSizeInfo, rotate90,
                                        printSetting, rows, columns, rollPaperPreview, orientation,
                                        textSetting);
}

// On failure *count is not written, so callers set it to 0 beforehand.
bool DefaultLayoutInfoCreatorFactory::maxSlotCount(TypeID category, size_t* count) {
    const auto spec = LayoutCategoryTypeRulesFactory::factory(category);
    if (!spec) {
        return false;
    }
    *count = spec->getMaxImageSlot();
    return true;
}

std::shared_ptr<LayoutInfoCreatorFrame> DefaultLayoutInfoCreatorFactory::createLayoutInfoCreator(
    RegisteredLayoutSettingList* registeredList, LayoutType layoutType, PresetLayoutType presetType,
    size_t registeredIndex, const std::shared_ptr<RegisteredLayoutSetting>& custom,
    const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
    const PaperSizeInfo& paperSizeInfo, bool borderless, bool rollFit, TypeID category,
    const ILayoutAccessor* layout, const IPrintSettingAccessor* printSetting,
    const ISlotSizeSettingsAccessor* slotSizes, const IImageRootAccessor* images,
    const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& text,
    const ILastSlotSizeSettingAccessor* lastSlotSize) {
    // Tested before the slot limit is looked up, because this creator takes no limit and so does
    // not depend on the category having rules.
    if (category == kCategoryGalleryWrap) {
        return std::make_shared<GalleryWrapLayoutCreator>();
    }
    size_t maxSlots = 0;
    if (!maxSlotCount(category, &maxSlots)) {
        return nullptr;
    }
    // Either the preset or the category is enough. As this comes before the switch, a nesting
    // preset wins even when layoutType is LayoutTypeCustomizing.
    if (presetType == PresetLayoutNesting || category == kCategoryNesting) {
        return std::make_shared<NestingLayoutCreator>(imageSizes, imageIDSets, paperSizeInfo,
                                                      maxSlots, text, layout, printSetting,
                                                      slotSizes, images, lastSlotSize);
    }
    switch (layoutType) {
    case LayoutTypeCustomizing:
        return createCustomLayoutInfo(custom, imageSizes, imageIDSets, paperSizeInfo, category,
                                      borderless, printSetting, rotate90, text);
    case LayoutTypeUserSetting:
        return createRegisteredLayoutInfo(registeredList, registeredIndex, imageSizes, imageIDSets,
                                          paperSizeInfo, category, borderless, printSetting,
                                          rotate90, text);
    // Only fixed layouts go on below the switch; the other cases return from it, and an unlisted
    // type gives an empty creator.
    case LayoutTypeFixed:
        break;
    default:
        return nullptr;
    }
    if (!borderless) {
        // rollFit counts only for the bordered one-image preset. With two images a page, or
        // borderless, it has no effect.
        if (presetType == PresetLayoutOne && rollFit) {
            return std::make_shared<FitRollEdge1in1LayoutCreator>(
                imageSizes, imageIDSets, paperSizeInfo, rotate90, text, maxSlots);
        }
        return std::make_shared<PresetEdgeLayoutCreator>(imageSizes, imageIDSets, paperSizeInfo,
                                                         rotate90, text, presetType, maxSlots,
                                                         printSetting);
    }
    // The true marks the borderless form of the preset; the bordered fit-to-roll creator passes
    // false in the same place.
    const PresetLayoutSeed seed(presetType, true, &rotate90);
    return std::make_shared<NoEdgeLayoutCreator>(imageSizes, imageIDSets, paperSizeInfo, seed,
                                                 maxSlots, printSetting, rotate90, text);
}

std::shared_ptr<LayoutInfoCreatorFrame>
DefaultLayoutInfoCreatorFactory::createIndexLayoutInfoCreator(
    const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
    const PaperSizeInfo& paperSizeInfo, const IRotate90AngleCalculator& rotate90,
    const IPrintSettingAccessor& printSetting, unsigned rows, unsigned columns,
    bool rollPaperPreview, LayoutOrientation orientation, const ITextSettingAccessor& text) {
    size_t maxSlots = 0;
    // Index layouts receive no category, so the limit is the one of kCategoryArrange.
    maxSlotCount(kCategoryArrange, &maxSlots);
    return std::make_shared<IndexLayoutCreator>(imageSizes, imageIDSets, paperSizeInfo, rotate90,
                                                printSetting, text, rows, columns, rollPaperPreview,
                                                orientation, maxSlots);
}

std::shared_ptr<LayoutInfoCreatorFrame> DefaultLayoutInfoCreatorFactory::createRegisteredLayoutInfo(
    RegisteredLayoutSettingList* registeredList, size_t registeredIndex,
    const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
    const PaperSizeInfo& paperSizeInfo, TypeID category, bool borderless,
    const IPrintSettingAccessor* printSetting, const IRotate90AngleCalculator& rotate90,
    const ITextSettingAccessor& text) {
    // The null test must come first, as the list is used at once. The list is read from file on
    // every call, before any setting is looked up in it.
    if (registeredList == nullptr || !registeredList->loadFromFile()) {
        return nullptr;
    }
    // registeredIndex counts within the settings returned for this category and border mode, not
    // within the whole list. An index taken under another category or border mode may therefore
    // pick a different setting.
    const auto settings = registeredList->getRegisteredLayoutSettings(category, borderless);
    // With three settings, indexes 0 to 2 pass; an empty list refuses every index.
    if (registeredIndex >= settings.size()) {
        return nullptr;
    }
    const auto& setting = settings[registeredIndex];
    // The chosen setting's own data is loaded before it is passed on, because the next step reads
    // its pages and orientation. The null test guards the dereference that follows it.
    if (!setting ||
        !registeredList->loadLayoutSettingFromFile(*setting, registeredList->folderPath())) {
        return nullptr;
    }
    return createRegisteredOrCustomLayoutInfo(setting, imageSizes, imageIDSets, paperSizeInfo,
                                              category, printSetting, rotate90, text);
}

std::shared_ptr<LayoutInfoCreatorFrame> DefaultLayoutInfoCreatorFactory::createCustomLayoutInfo(
    const std::shared_ptr<RegisteredLayoutSetting>& custom, const ImageSizes& imageSizes,
    const ImageIDSets& imageIDSets, const PaperSizeInfo& paperSizeInfo, TypeID category,
    bool borderless, const IPrintSettingAccessor* printSetting,
    const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& text) {
    // A custom setting made for another category or border mode is refused rather than adapted.
    if (!custom || custom->getLayoutCategory() != category ||
        custom->getIsBorderless() != borderless) {
        return nullptr;
    }
    return createRegisteredOrCustomLayoutInfo(custom, imageSizes, imageIDSets, paperSizeInfo,
                                              category, printSetting, rotate90, text);
}

std::shared_ptr<LayoutInfoCreatorFrame>
DefaultLayoutInfoCreatorFactory::createRegisteredOrCustomLayoutInfo(
    const std::shared_ptr<RegisteredLayoutSetting>& setting, const ImageSizes& imageSizes,
    const ImageIDSets& imageIDSets, const PaperSizeInfo& paperSizeInfo, TypeID category,
    const IPrintSettingAccessor* printSetting, const IRotate90AngleCalculator& rotate90,
    const ITextSettingAccessor& text) {
    size_t maxSlots = 0;
    if (!setting || !maxSlotCount(category, &maxSlots)) {
        return nullptr;
    }
    // The border mode comes from the setting itself, which is why this function has no borderless
    // parameter. The custom path has already checked that it agrees with the caller's choice.
    if (setting->getIsBorderless()) {
        size_t slots = 0;
        // Only the first page is counted, as the sample for the whole layout. No pages, or a null
        // first page, leaves the count at 0.
        if (!setting->getPages().empty() && setting->getPages().front()) {
            slots = setting->getPages().front()->getImageSlots().size();
        }
        // A borderless setting is mapped to the preset with the same number of slots: 4 slots give
        // PresetLayoutFour. Other counts, such as 0 or 3, stay at PresetLayoutOne.
        PresetLayoutType type = PresetLayoutOne;
        switch (slots) {
        case 2:
            type = PresetLayoutTwo;
            break;
        case 4:
            type = PresetLayoutFour;
            break;
        case 6:
            type = PresetLayoutSix;
            break;
        default:
            break;
        }
        PresetLayoutSeed seed(type, true, &rotate90);
        // The saved orientation replaces the one the seed worked out, so this must come before the
        // seed is handed to the creator.
        seed.setOrientation(setting->getOrientation());
        return std::make_shared<NoEdgeLayoutCreator>(imageSizes, imageIDSets, paperSizeInfo, seed,
                                                     maxSlots, setting, printSetting, rotate90,
                                                     text);
    }
    // A bordered setting is not reduced to a preset: the creator receives the setting itself, so
    // its slot count is not limited to 1, 2, 4 or 6 here.
    return std::make_shared<RegisterEdgeLayoutCreator>(
        imageSizes, imageIDSets, paperSizeInfo, printSetting, rotate90, text, maxSlots, setting);
}

} // namespace qmk::model

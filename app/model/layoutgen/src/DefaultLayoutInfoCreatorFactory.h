// Chooses and builds the layout creator of the current layout choice for the
// layout (the layout model's LayoutInfoCreatorFactory): gallery wrap first,
// then nesting, custom, registered, fit-to-roll, bordered and borderless
// presets. Every failure gives an empty creator. Keeps no state.
#pragma once

#include "qmk/layout/LayoutInfoCreatorFactory.h"
#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

#include <memory>

namespace qmk::model {

// These types appear below only through pointers, references or shared_ptr, so declarations are
// enough; code that calls their members must include the full headers.
class IImageRootAccessor;
class ILastSlotSizeSettingAccessor;
class ILayoutAccessor;
class IPrintSettingAccessor;
class ISlotSizeSettingsAccessor;
class RegisteredLayoutSetting;
class RegisteredLayoutSettingList;

// The two overrides serve callers that hold the abstract factory, while the static functions do
// the work and can be called without an object. With no data members, one const instance can serve
// all callers; adding state would break that.
class DefaultLayoutInfoCreatorFactory : public LayoutInfoCreatorFactory {
public:
    // registeredLayouts matters only for LayoutTypeUserSetting and customSetting only for
    // LayoutTypeCustomizing; in other cases they are not looked at and may be null. The accessor
    // pointers are passed on to the chosen creator without a null test here.
    std::shared_ptr<LayoutInfoCreator> createLayoutInfo(
        RegisteredLayoutSettingList* registeredLayouts, LayoutType type, PresetLayoutType preset,
        unsigned long registeredIndex,
        const std::shared_ptr<RegisteredLayoutSetting>& customSetting, const ImageSizes& imageSizes,
        const ImageIDSets& imageIDSets, const PaperSizeInfo& paperSizeInfo, bool isBorderless,
        bool isRollFit, TypeID category, const ILayoutAccessor* layout,
        const IPrintSettingAccessor* printSetting,
        const ISlotSizeSettingsAccessor* slotSizeSettings, const IImageRootAccessor* imageRoot,
        const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& textSetting,
        const ILastSlotSizeSettingAccessor* lastSlotSize) const override;

    // Separate from createLayoutInfo because an index sheet is defined by rows and columns, with
    // no layout type, preset or category to choose from.
    std::shared_ptr<LayoutInfoCreator>
    createIndexLayoutInfo(const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
                          const PaperSizeInfo& paperSizeInfo,
                          const IRotate90AngleCalculator& rotate90,
                          const IPrintSettingAccessor& printSetting, unsigned rows,
                          unsigned columns, bool rollPaperPreview, LayoutOrientation orientation,
                          const ITextSettingAccessor& textSetting) const override;

    // The decision itself. registeredList may be null (no registered layouts).
    static std::shared_ptr<LayoutInfoCreatorFrame> createLayoutInfoCreator(
        RegisteredLayoutSettingList* registeredList, LayoutType layoutType,
        PresetLayoutType presetType, size_t registeredIndex,
        const std::shared_ptr<RegisteredLayoutSetting>& custom, const ImageSizes& imageSizes,
        const ImageIDSets& imageIDSets, const PaperSizeInfo& paperSizeInfo, bool borderless,
        bool rollFit, TypeID category, const ILayoutAccessor* layout,
        const IPrintSettingAccessor* printSetting, const ISlotSizeSettingsAccessor* slotSizes,
        const IImageRootAccessor* images, const IRotate90AngleCalculator& rotate90,
        const ITextSettingAccessor& text, const ILastSlotSizeSettingAccessor* lastSlotSize);

    // Takes printSetting by reference, so unlike in createLayoutInfoCreator it has to exist.
    static std::shared_ptr<LayoutInfoCreatorFrame> createIndexLayoutInfoCreator(
        const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
        const PaperSizeInfo& paperSizeInfo, const IRotate90AngleCalculator& rotate90,
        const IPrintSettingAccessor& printSetting, unsigned rows, unsigned columns,
        bool rollPaperPreview, LayoutOrientation orientation, const ITextSettingAccessor& text);

    // Loads the list and the chosen setting from file, which is why registeredList is not const.
    // Gives an empty creator when the list is null, a load fails, or the index or entry is not
    // usable.
    static std::shared_ptr<LayoutInfoCreatorFrame>
    createRegisteredLayoutInfo(RegisteredLayoutSettingList* registeredList, size_t registeredIndex,
                               const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
                               const PaperSizeInfo& paperSizeInfo, TypeID category, bool borderless,
                               const IPrintSettingAccessor* printSetting,
                               const IRotate90AngleCalculator& rotate90,
                               const ITextSettingAccessor& text);

    // Works on a setting already in memory, so no file is read. It must be non-null and match both
    // category and borderless.
    static std::shared_ptr<LayoutInfoCreatorFrame> createCustomLayoutInfo(
        const std::shared_ptr<RegisteredLayoutSetting>& custom, const ImageSizes& imageSizes,
        const ImageIDSets& imageIDSets, const PaperSizeInfo& paperSizeInfo, TypeID category,
        bool borderless, const IPrintSettingAccessor* printSetting,
        const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& text);

    // Shared last step of the two functions above. The setting must already be loaded, as its
    // border mode, first page and orientation are read here. A null setting or an unknown category
    // gives an empty creator.
    static std::shared_ptr<LayoutInfoCreatorFrame> createRegisteredOrCustomLayoutInfo(
        const std::shared_ptr<RegisteredLayoutSetting>& setting, const ImageSizes& imageSizes,
        const ImageIDSets& imageIDSets, const PaperSizeInfo& paperSizeInfo, TypeID category,
        const IPrintSettingAccessor* printSetting, const IRotate90AngleCalculator& rotate90,
        const ITextSettingAccessor& text);

    // The category's image slot limit; false for an unknown category.
    static bool maxSlotCount(TypeID category, size_t* count);
};

} // namespace qmk::model

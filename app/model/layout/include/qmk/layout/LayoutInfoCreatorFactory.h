// Chooses the layout creator for a layout choice: by category, layout type,
// preset type, borderless and roll-fit state. The layout generation provides
// the factory; the layout is given one before start-up.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace qmk::model {

class ILastSlotSizeSettingAccessor;
class ILayoutAccessor;
class IImageRootAccessor;
class IPrintSettingAccessor;
class IRotate90AngleCalculator;
class ISlotSizeSettingsAccessor;
class ITextSettingAccessor;
class LayoutInfoCreator;
class PaperSizeInfo;
class RegisteredLayoutSetting;
class RegisteredLayoutSettingList;

struct ImageIDHash {
    size_t operator()(const ImageID& id) const { return id.getId(); }
};
using ImageSizes = std::unordered_map<ImageID, ImageSize, ImageIDHash>;

class LayoutInfoCreatorFactory {
public:
    virtual ~LayoutInfoCreatorFactory() = default;

    // None for a layout type it has no creator for. registeredLayouts may be
    // null: there are no registered layouts.
    virtual std::shared_ptr<LayoutInfoCreator> createLayoutInfo(
        RegisteredLayoutSettingList* registeredLayouts, LayoutType type, PresetLayoutType preset,
        unsigned long registeredIndex,
        const std::shared_ptr<RegisteredLayoutSetting>& customSetting, const ImageSizes& imageSizes,
        const ImageIDSets& imageIDSets, const PaperSizeInfo& paperSizeInfo, bool isBorderless,
        bool isRollFit, TypeID category, const ILayoutAccessor* layout,
        const IPrintSettingAccessor* printSetting,
        const ISlotSizeSettingsAccessor* slotSizeSettings, const IImageRootAccessor* imageRoot,
        const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& textSetting,
        const ILastSlotSizeSettingAccessor* lastSlotSize) const = 0;

    virtual std::shared_ptr<LayoutInfoCreator> createIndexLayoutInfo(
        const ImageSizes& imageSizes, const ImageIDSets& imageIDSets,
        const PaperSizeInfo& paperSizeInfo, const IRotate90AngleCalculator& rotate90,
        const IPrintSettingAccessor& printSetting, unsigned rows, unsigned columns, bool flag,
        LayoutOrientation orientation, const ITextSettingAccessor& textSetting) const = 0;
};

} // namespace qmk::model

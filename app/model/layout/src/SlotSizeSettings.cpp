#include "qmk/layout/SlotSizeSettings.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/Margin100mm.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/IRotate90AngleCalculator.h"

#include <limits>

namespace qmk::model {

namespace {

// Indexed by [image given][effective item type][roll fit][category].
constexpr SlotSizeType kSlotSizeTypeTable[2][4][2][4] = {
    {
        {{0, 0, 0, 0}, {3, 9, 0, 0}},
        {{1, 1, 2, 0}, {3, 9, 2, 0}},
        {{1, 1, 2, 0}, {3, 9, 2, 0}},
        {{4, 4, 7, 0}, {3, 9, 7, 0}},
    },
    {
        {{0, 0, 0, 0}, {11, 9, 0, 0}},
        {{8, 8, 8, 0}, {11, 10, 8, 0}},
        {{1, 1, 2, 0}, {11, 9, 2, 0}},
        {{6, 6, 6, 0}, {11, 10, 6, 0}},
    },
};

// width x (width x ratio), the height truncated toward zero and held within
// the 32-bit range.
std::shared_ptr<Size100mm> widthByRatio(int32_t width, double ratio) {
    const double height = static_cast<double>(width) * ratio;
    int32_t h = 0;
    if (height >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        h = std::numeric_limits<int32_t>::max();
    } else if (height <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        h = std::numeric_limits<int32_t>::min();
    } else {
        h = static_cast<int32_t>(height);
    }
    return Size100mm::create(width, h);
}

double ratioOf(int32_t height, int32_t width) {
    return static_cast<double>(height) / width;
}

bool isRotated(const IRotate90AngleCalculator* rotate) {
    return rotate && rotate->isActualRotate90Angle();
}

} // namespace

SlotSizeSettings::SlotSizeSettings(const IPrintSettingAccessor& printSetting)
    : defaultSetting_(std::make_shared<DefaultSlotSizeSetting>(2, printSetting)) {}

SlotSizeType SlotSizeSettings::slotSizeType(bool hasImage, SlotSizeItemType itemType, bool rollFit,
                                            TypeID category) {
    if (itemType < 0 || itemType > 3 || category > 3) {
        return -1;
    }
    return kSlotSizeTypeTable[hasImage ? 1 : 0][itemType][rollFit ? 1 : 0][category];
}

std::shared_ptr<Size100mm>
SlotSizeSettings::defaultSlotSize(TypeID category, const ILayoutAccessor& layout,
                                  const IPrintSettingAccessor& printSetting,
                                  const IRotate90AngleCalculator* rotate) const {
    return calcSlotSizeForSlotSizeType(slotSizeType(false, 2, false, category), *defaultSetting_,
                                       layout, printSetting, rotate, nullptr);
}

std::shared_ptr<Size100mm> SlotSizeSettings::calcSlotSize(TypeID category,
                                                          const ILayoutAccessor& layout,
                                                          const IPrintSettingAccessor& printSetting,
                                                          const IRotate90AngleCalculator* rotate,
                                                          const Size100mm* imageSize) const {
    const SlotSizeType type = slotSizeType(imageSize != nullptr, defaultSetting_->itemType(),
                                           layout.isRollFit(), category);
    return calcSlotSizeForSlotSizeType(type, *defaultSetting_, layout, printSetting, rotate,
                                       imageSize);
}

std::shared_ptr<Size100mm> SlotSizeSettings::calcSlotSizeForSlotSizeType(
    SlotSizeType type, const DefaultSlotSizeSetting& setting, const ILayoutAccessor& layout,
    const IPrintSettingAccessor& printSetting, const IRotate90AngleCalculator* rotate,
    const Size100mm* imageSize) {
    const int32_t rollWidth = printSetting.getRollPaperWidth();
    const auto paper = layout.getPaperRect();
    const auto defaultPaper = printSetting.getDefaultPaperSize();
    const bool rotated = isRotated(rotate);
    switch (type) {
    case 0: {
        const auto chosen = setting.paperSizeData()->getFixedFormPaperSize_100mm();
        return chosen ? Size100mm::create(*chosen) : nullptr;
    }
    case 1:
        if (!paper) {
            return nullptr;
        }
        return rotated ? Size100mm::create(paper->getHeight(), paper->getWidth())
                       : Size100mm::create(paper->getWidth(), paper->getHeight());
    case 2:
        return defaultPaper ? Size100mm::create(*defaultPaper) : nullptr;
    case 3:
        if (!paper) {
            return nullptr;
        }
        return widthByRatio(rollWidth, paper->getWidth() < 1
                                           ? 1.0
                                           : ratioOf(paper->getHeight(), paper->getWidth()));
    case 4:
        return paper ? Size100mm::create(rollWidth, paper->getHeight()) : nullptr;
    case 5:
        return defaultPaper ? Size100mm::create(rollWidth, defaultPaper->height()) : nullptr;
    case 6:
        return widthByRatio(rollWidth, imageSize && imageSize->width() > 0
                                           ? ratioOf(imageSize->height(), imageSize->width())
                                           : 1.0);
    case 7:
        if (!defaultPaper) {
            return nullptr;
        }
        return widthByRatio(rollWidth, defaultPaper->width() > 0
                                           ? ratioOf(defaultPaper->height(), defaultPaper->width())
                                           : 1.0);
    case 8:
        return imageSize ? Size100mm::create(*imageSize) : nullptr;
    case 9:
    case 10: {
        int32_t width = rollWidth;
        if (rotated) {
            width = printSetting.paperRectSize_100mm().getHeight();
        }
        if (type == 10) {
            return widthByRatio(width, imageSize && imageSize->width() > 0
                                           ? ratioOf(imageSize->height(), imageSize->width())
                                           : 1.0);
        }
        if (!paper) {
            return nullptr;
        }
        Size s = paper->getSize();
        if (rotated) {
            s.swap();
        }
        return widthByRatio(width, s.getWidth() < 1 ? 1.0 : ratioOf(s.getHeight(), s.getWidth()));
    }
    case 11: {
        double ratio = 1.0;
        if (imageSize && imageSize->isValid()) {
            ratio = !rotated && imageSize->isHorizontal()
                        ? static_cast<double>(imageSize->width()) / imageSize->height()
                        : static_cast<double>(imageSize->height()) / imageSize->width();
        }
        return widthByRatio(rollWidth, ratio);
    }
    default:
        return nullptr;
    }
}

void SlotSizeSettings::getPaperSizeData(std::string* id, std::string* name, bool* isCustom,
                                        Size100mm* size) const {
    if (defaultSetting_->itemType() != 0 || !id || !name || !isCustom || !size) {
        return;
    }
    const PaperSizeData& data = *defaultSetting_->paperSizeData();
    *id = data.getId();
    *name = data.getName();
    *isCustom = data.getIsCustom();
    if (const auto fixed = data.getFixedFormPaperSize_100mm()) {
        *size = *fixed;
    }
}

void SlotSizeSettings::setDefaultSlotSizeSetting(SlotSizeItemType itemType, bool inscribe) {
    defaultSetting_->setItemType(itemType);
    defaultSetting_->setInscribe(inscribe);
}

void SlotSizeSettings::setDefaultPaperSizeData(const std::string& id, const std::string& name,
                                               bool isCustom, const Size100mm& size) {
    auto data = PaperSizeData::createCustom(id, name, size);
    data->setIsCustom(isCustom);
    defaultSetting_->setPaperSizeData(data);
}

bool SlotSizeSettings::setSlotMargin(const Margin100mm& margin) {
    // Each side is a length: neither negative nor the "no length" marker.
    for (const int32_t side : {margin.left(), margin.top(), margin.right(), margin.bottom()}) {
        if (!Length100mm::isValid(side, false)) {
            return false;
        }
    }
    slotMargin_ = margin;
    return true;
}

} // namespace qmk::model

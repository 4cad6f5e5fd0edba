#include "qmk/gallerywrap/GWFrameSetting.h"

#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/common/SizeRange.h"
#include "qmk/gallerywrap/GWFoldingAmount.h"
#include "qmk/gallerywrap/GWFrameSideEffect.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameSizeCalculator.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/userdata/FavoriteInfoData.h"

namespace qmk::model {

std::shared_ptr<GWFrameSetting> GWFrameSetting::create() {
    return qmk::createInstance<GWFrameSetting, GWFrameSettingBase>();
}

void GWFrameSetting::initializeAtStartup(const ILayoutCategoryAccessor& categories,
                                         const std::shared_ptr<PrinterMarks>& printerMarks) {
    categories_ = &categories;
    setPrinterMarks(printerMarks);
    getImageSplit()->initializeAtStartup();
    getFrameSize()->initializeAtStartup();
    getFrameThickness()->initializeAtStartup();
    getFoldingAmount()->initializeAtStartup();
    getFrameSideEffect()->initializeAtStartup();
}

void GWFrameSetting::setCurrentImageSplit(const std::shared_ptr<GWImageSplitInfo>& split) {
    getImageSplit()->setCurrentImageSplit(split);
}

void GWFrameSetting::setCurrentFrameSize(const std::shared_ptr<GWFrameSizeInfo>& size) {
    getFrameSize()->setCurrentFrameSize(size);
}

void GWFrameSetting::changeCurrentFrameSizeToDefaultFrameSize() {
    getFrameSize()->selectDefaultFrameSize();
}

void GWFrameSetting::setCurrentFrameThickness(
    const std::shared_ptr<GWFrameThicknessInfo>& thickness) {
    getFrameThickness()->setCurrentFrameThickness(thickness);
}

void GWFrameSetting::setCurrentFrameThickness(int32_t value) {
    const auto current = getFrameThickness()->getCurrentFrameThickness();
    if (current && current->getIsCustom()) {
        current->setThickness_100mm(Length100mm::create(value, false));
    }
}

void GWFrameSetting::setIsUsingFoldingAmount(bool isUsing) {
    getFoldingAmount()->setIsUsing(isUsing);
}

void GWFrameSetting::setFoldingAmount(int32_t value) {
    getFoldingAmount()->setLength_100mm(Length100mm::create(value, false));
}

void GWFrameSetting::setCurrentFrameSideEffect(
    const std::shared_ptr<GWFrameSideEffectInfo>& effect) {
    getFrameSideEffect()->setCurrentFrameSideEffect(effect);
}

void GWFrameSetting::setDefault() {
    getImageSplit()->setDefault();
    getFrameSize()->setDefault();
    setIsImageRotate90(false);
    getFrameThickness()->setDefault();
    getFoldingAmount()->setDefault();
    getFrameSideEffect()->setDefault();
    setHasFoldLine(true);
}

void GWFrameSetting::deserializeToDefault(const Size* imageSize) {
    getImageSplit()->deserializeToDefault();
    getFrameSize()->deserializeToDefault();
    setIsImageRotate90(false);
    getFrameThickness()->deserializeToDefault();
    getFoldingAmount()->deserializeToDefault();
    getFrameSideEffect()->deserializeToDefault();
    setHasFoldLine(true);
    getFrameSize()->updateIsEnabledBasedOnImageSize(canApplyCurrentImageSizeToFrameSize(imageSize),
                                                    true);
}

MQTResult GWFrameSetting::serializeFavorite(favorite::FavoriteInfoData& data) const {
    auto& record = data.galleryWrap.frameSetting;
    record.isImageRotate90 = getIsImageRotate90();
    record.hasFoldLine = getHasFoldLine();
    record.isUsingRegistrationMarks = GWFrameSettingBase::getIsUsingRegistrationMarks();
    getImageSplit()->serializeFavorite(data);
    getFrameSize()->serializeFavorite(data);
    getFrameThickness()->serializeFavorite(data);
    getFoldingAmount()->serializeFavorite(data);
    getFrameSideEffect()->serializeFavorite(data);
    return MQTResult::Success;
}

bool GWFrameSetting::deserializeFavorite(const favorite::FavoriteInfoData& data) {
    const auto& record = data.galleryWrap.frameSetting;
    setIsImageRotate90(record.isImageRotate90);
    setHasFoldLine(record.hasFoldLine);
    bool all = getImageSplit()->deserializeFavorite(data);
    all = getFrameSize()->deserializeFavorite(data) && all;
    all = getFrameThickness()->deserializeFavorite(data) && all;
    all = getFoldingAmount()->deserializeFavorite(data) && all;
    all = getFrameSideEffect()->deserializeFavorite(data) && all;
    return all;
}

MQTResult GWFrameSetting::updateIsEnabledBasedOnImageSize(const Size* imageSize, bool force) {
    return getFrameSize()->updateIsEnabledBasedOnImageSize(
        canApplyCurrentImageSizeToFrameSize(imageSize), force);
}

void GWFrameSetting::updateCurrentBasedOnImageSize(const Size& imageBasedSize) {
    getFrameSize()->updateCurrentBasedOnImageSize(imageBasedSize);
}

void GWFrameSetting::updateFrameActualSize(const IGWFrameSizeCalculator& calculator) {
    const Size actual = calculator.calcFrameActualSize();
    setFrameActualSize_100mm(Size100mm::create(actual.getWidth(), actual.getHeight()));
    const auto current = getFrameThickness()->getCurrentFrameThickness();
    const auto thickness = current ? current->getThickness_100mm() : nullptr;
    setFrameSpaceLength_100mm(thickness ? Length100mm::create(*thickness, thickness->getAllowSign())
                                        : Length100mm::create(0, false));
}

bool GWFrameSetting::canApplyCurrentImageSizeToFrameSize(const Size* imageSize) const {
    const GWImageSplitInfo* split = getCurrentImageSplitInfo();
    if (!split || split->getNumOfRows() * split->getNumOfColumns() != 1) {
        return false;
    }
    if (!imageSize || (imageSize->getWidth() == 0 && imageSize->getHeight() == 0)) {
        return true;
    }
    const SizeRange range = GWFrameSize::customFrameSizeRanges_100mm();
    const Size actual = GWFrameSizeCalculator(*this).calcFrameActualSize(
        Size100mm(imageSize->getWidth(), imageSize->getHeight()));
    return actual.getWidth() <= range.maxWidth() && actual.getHeight() <= range.maxHeight() &&
           imageSize->getWidth() >= range.minWidth() && imageSize->getHeight() >= range.minHeight();
}

const GWImageSplitInfo* GWFrameSetting::getCurrentImageSplitInfo() const {
    const auto split = getImageSplit();
    return split ? split->getCurrentImageSplit().get() : nullptr;
}

bool GWFrameSetting::getCurrentImageSplitInfo(GWImageSplitType* type, int32_t* rows,
                                              int32_t* columns) const {
    const GWImageSplitInfo* split = getCurrentImageSplitInfo();
    if (!split) {
        return false;
    }
    if (type) {
        *type = split->getType();
    }
    if (rows) {
        *rows = split->getNumOfRows();
    }
    if (columns) {
        *columns = split->getNumOfColumns();
    }
    return true;
}

int32_t GWFrameSetting::getCurrentImageSplitCount() const {
    const GWImageSplitInfo* split = getCurrentImageSplitInfo();
    return split ? split->getNumOfRows() * split->getNumOfColumns() : 0;
}

std::shared_ptr<GWFrameSizeInfo> GWFrameSetting::currentFrameSize() const {
    const auto size = getFrameSize();
    return size ? size->getCurrentFrameSize() : nullptr;
}

const GWFrameSizeInfo* GWFrameSetting::getCurrentFrameSizeInfo() const {
    return currentFrameSize().get();
}

bool GWFrameSetting::getCurrentFrameSizeInfo(GWFrameSizeType* type, Size* size) const {
    const auto current = currentFrameSize();
    if (!current || !current->getSize_100mm()) {
        return false;
    }
    if (type) {
        *type = current->getType();
    }
    if (size) {
        size->setWidth(current->width());
        size->setHeight(current->height());
    }
    return true;
}

bool GWFrameSetting::isCurrentFrameSizeCustomizing() const {
    const auto current = currentFrameSize();
    return current && current->getIsCustom();
}

const GWFrameThicknessInfo* GWFrameSetting::getCurrentFrameThicknessInfo() const {
    const auto thickness = getFrameThickness();
    return thickness ? thickness->getCurrentFrameThickness().get() : nullptr;
}

int32_t GWFrameSetting::getCurrentFrameThickness_100mm() const {
    const GWFrameThicknessInfo* current = getCurrentFrameThicknessInfo();
    const auto length = current ? current->getThickness_100mm() : nullptr;
    return length ? length->getValue() : 0;
}

bool GWFrameSetting::isCurrentFrameThichnessCustomizing() const {
    const GWFrameThicknessInfo* current = getCurrentFrameThicknessInfo();
    return current && current->getIsCustom();
}

bool GWFrameSetting::isUsingFoldingAmount() const {
    const auto folding = getFoldingAmount();
    return folding && folding->getIsUsing();
}

int32_t GWFrameSetting::getFoldingAmountLength_100mm() const {
    const auto folding = getFoldingAmount();
    const auto length = folding ? folding->getLength_100mm() : nullptr;
    return length ? length->getValue() : 0;
}

int32_t GWFrameSetting::getActualFoldingAmountLength_100mm() const {
    return isUsingFoldingAmount() ? getFoldingAmountLength_100mm() : 0;
}

const GWFrameSideEffectInfo* GWFrameSetting::getCurrentFrameSideEffectInfo() const {
    const auto effect = getFrameSideEffect();
    return effect ? effect->getCurrentFrameSideEffect().get() : nullptr;
}

GWFrameSideEffectType GWFrameSetting::getCurrentFrameSideEffectType() const {
    const GWFrameSideEffectInfo* current = getCurrentFrameSideEffectInfo();
    return current ? current->getType() : GWFrameSideEffectType::Image;
}

Size GWFrameSetting::getDefaultCustomFrameSize() const {
    const auto size = getFrameSize();
    return size ? size->defaultCustomFrameSize() : Size(0, 0);
}

bool GWFrameSetting::checkIsValidCustomFrameSizeName(const std::string& name,
                                                     std::string& trimmed) const {
    const auto size = getFrameSize();
    return size && size->checkIsValidCustomFrameSizeName(name, trimmed);
}

const GWFrameSizeInfo* GWFrameSetting::getDefaultFrameSize() const {
    const auto size = getFrameSize();
    return size ? size->getDefaultFrameSize() : nullptr;
}

std::shared_ptr<RegistrationMarks> GWFrameSetting::cloneRegistrationMarks() const {
    const auto marks = GWFrameSettingBase::getRegistrationMarks();
    return marks ? RegistrationMarks::create(*marks) : nullptr;
}

void GWFrameSetting::recievePropertyChanged(PropertyId id, Observable* source,
                                            Observer* originator) {
    GWFrameSettingBase::recievePropertyChanged(id, source, originator);
    takeOverPrinterMarksChange(id, originator);
}

void GWFrameSetting::onRegisterToStatusManager(IModelStatusManager* manager) {
    Observable* parts[] = {getImageSplit().get(), getFrameSize().get(), getFrameThickness().get(),
                           getFoldingAmount().get(), getFrameSideEffect().get()};
    for (Observable* part : parts) {
        if (part) {
            part->registerToStatusManager(modelTypeId(), manager);
        }
    }
}

void GWFrameSetting::onUnregisterToStatusManager(IModelStatusManager* manager) {
    Observable* parts[] = {getImageSplit().get(), getFrameSize().get(), getFrameThickness().get(),
                           getFoldingAmount().get(), getFrameSideEffect().get()};
    for (Observable* part : parts) {
        if (part) {
            part->unregisterFromStatusManager(manager);
        }
    }
}

} // namespace qmk::model

#include "qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModel.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/printsettings/GWCustomFrameSizeNameGenerator.h"

#include <cmath>

namespace qmk::view_model {

namespace {

constexpr uint8_t kMaxLengthOfFrameSizeName = 50;
constexpr const char* RANGE_FORMAT_ID = "IDS_CUSTOMPAPERSETTINGS_RANGE";

int32_t frameEditLengthValue(const std::shared_ptr<model::Length100mm>& length) {
    return length ? length->getValue() : 0;
}

// The nearest whole number, halves away from zero.
int32_t frameEditRounded(double value) {
    return static_cast<int32_t>(std::lround(value));
}

} // namespace

std::shared_ptr<GWFrameSizeEditWindowPresentationModel>
GWFrameSizeEditWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<GWFrameSizeEditWindowPresentationModel,
                               GWFrameSizeEditWindowPresentationModelBase>(owner);
}

std::shared_ptr<GWFrameSizeEditWindowPresentationModel>
GWFrameSizeEditWindowPresentationModel::create(VisualPresentationModel* owner,
                                               const model::IGWFrameSettingAccessor* accessor,
                                               const model::ImageSize& imageSize_100mm) {
    auto window = create(owner);
    window->frameSettingAccessor_ = accessor;
    window->frameImageSize_100mm_ = imageSize_100mm;
    return window;
}

void GWFrameSizeEditWindowPresentationModel::initialize() {
    GWFrameSizeEditWindowPresentationModelBase::initialize();
    setMaxLengthOfName(kMaxLengthOfFrameSizeName);
}

int32_t GWFrameSizeEditWindowPresentationModel::widthValue_100mm() const {
    return frameEditLengthValue(m_Width_100mm);
}
int32_t GWFrameSizeEditWindowPresentationModel::heightValue_100mm() const {
    return frameEditLengthValue(m_Height_100mm);
}
int32_t GWFrameSizeEditWindowPresentationModel::minWidthValue_100mm() const {
    return frameEditLengthValue(m_MinWidth_100mm);
}
int32_t GWFrameSizeEditWindowPresentationModel::maxWidthValue_100mm() const {
    return frameEditLengthValue(m_MaxWidth_100mm);
}
int32_t GWFrameSizeEditWindowPresentationModel::minHeightValue_100mm() const {
    return frameEditLengthValue(m_MinHeight_100mm);
}
int32_t GWFrameSizeEditWindowPresentationModel::maxHeightValue_100mm() const {
    return frameEditLengthValue(m_MaxHeight_100mm);
}

bool GWFrameSizeEditWindowPresentationModel::isAspectFixedRatioEffective() const {
    return getCanBeAspectRatioFixed() && getIsAspectRatioFixed() && frameImageSize_100mm_.isValid();
}

bool GWFrameSizeEditWindowPresentationModel::checkInputs() {
    if (!checkSize()) {
        return false;
    }
    if (getName().empty()) {
        setName(generateName());
        return true;
    }
    return checkName();
}

bool GWFrameSizeEditWindowPresentationModel::checkSize() {
    const int32_t w = widthValue_100mm();
    const int32_t h = heightValue_100mm();
    if (minWidthValue_100mm() <= w && w <= maxWidthValue_100mm() && minHeightValue_100mm() <= h &&
        h <= maxHeightValue_100mm()) {
        return true;
    }
    ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::ValueOutOfRange);
    return false;
}

bool GWFrameSizeEditWindowPresentationModel::checkName() {
    std::string trimmed;
    if (!frameSettingAccessor_ ||
        !frameSettingAccessor_->checkIsValidCustomFrameSizeName(getName(), trimmed)) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FrameSizeNameInvalid);
        return false;
    }
    if (checkCustomFrameSizeNameDuplication(trimmed)) {
        setName(trimmed);
        return true;
    }
    ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::FavoriteNameTaken, {trimmed},
                                                     nullptr);
    return false;
}

std::string GWFrameSizeEditWindowPresentationModel::generateName() const {
    if (!m_Width_100mm || !m_Height_100mm) {
        return {};
    }
    const auto width = model::Length100mm::create(m_Width_100mm->getValue(), getUnitType(),
                                                  m_Width_100mm->getAllowSign());
    const auto height = model::Length100mm::create(m_Height_100mm->getValue(), getUnitType(),
                                                   m_Height_100mm->getAllowSign());
    const model::GWCustomFrameSizeNameGenerator generator(
        [this](const std::string& name) { return checkCustomFrameSizeNameDuplication(name); });
    return generator.generate(*width, *height);
}

bool GWFrameSizeEditWindowPresentationModel::checkCustomFrameSizeNameDuplication(
    const std::string& name) const {
    if (name.empty()) {
        return true;
    }
    for (const auto& row : getCustomFrameSizes()) {
        if (!row || row->getId() == getTargetCustomFrameSizeID()) {
            continue;
        }
        if (row->getName() == name) {
            return false;
        }
    }
    return true;
}

void GWFrameSizeEditWindowPresentationModel::updateWidthRange() {
    if (getMinWidth().empty() || getMaxWidth().empty()) {
        return;
    }
    setWidthRange(
        model::ResourceManager::getString(RANGE_FORMAT_ID, {getMinWidth(), getMaxWidth()}));
}

void GWFrameSizeEditWindowPresentationModel::updateHeightRange() {
    if (getMinHeight().empty() || getMaxHeight().empty()) {
        return;
    }
    setHeightRange(
        model::ResourceManager::getString(RANGE_FORMAT_ID, {getMinHeight(), getMaxHeight()}));
}

void GWFrameSizeEditWindowPresentationModel::setFromObserverUseMilimeter(
    bool value, model::Observer* originator, bool notifyView) {
    GWFrameSizeEditWindowPresentationModelBase::setFromObserverUseMilimeter(value, originator,
                                                                            notifyView);
    if (value) {
        chooseUnit(model::UnitType::Metric);
    }
}

void GWFrameSizeEditWindowPresentationModel::setFromObserverUseInch(bool value,
                                                                    model::Observer* originator,
                                                                    bool notifyView) {
    GWFrameSizeEditWindowPresentationModelBase::setFromObserverUseInch(value, originator,
                                                                       notifyView);
    if (value) {
        chooseUnit(model::UnitType::Inch);
    }
}

void GWFrameSizeEditWindowPresentationModel::chooseUnit(model::UnitType unit) {
    if (const auto owner = getOwner()) {
        owner->setFromObserverUnitType(unit, this, true);
    }
    setForSelfUnitType(unit);
    onUnitTypeChanged();
    if (unit == model::UnitType::Metric) {
        setForSelfUseInch(false);
        notifyForViewModelUseInchChanged(true);
        onUseInchChanged();
    } else {
        setForSelfUseMilimeter(false);
        notifyForViewModelUseMilimeterChanged(true);
        onUseMilimeterChanged();
    }
}

void GWFrameSizeEditWindowPresentationModel::setFromObserverIsAspectRatioFixed(
    bool value, model::Observer* originator, bool notifyView) {
    GWFrameSizeEditWindowPresentationModelBase::setFromObserverIsAspectRatioFixed(value, originator,
                                                                                  notifyView);
    if (!notifyView && isAspectFixedRatioEffective()) {
        setToImageAspectRatioSize();
    }
}

void GWFrameSizeEditWindowPresentationModel::setForObservableWidth(std::string text,
                                                                   model::Observer* originator) {
    GWFrameSizeEditWindowPresentationModelBase::setForObservableWidth(std::move(text), originator);
    onWidthUpdated();
}

void GWFrameSizeEditWindowPresentationModel::setForObservableHeight(std::string text,
                                                                    model::Observer* originator) {
    GWFrameSizeEditWindowPresentationModelBase::setForObservableHeight(std::move(text), originator);
    onHeightUpdated();
}

void GWFrameSizeEditWindowPresentationModel::onOwnerUnitTypeChanged() {
    takeOverOwnersUnit();
}

void GWFrameSizeEditWindowPresentationModel::takeOverOwnersUnit() {
    const auto owner = getOwner();
    const auto unit = owner ? owner->getUnitType() : static_cast<model::UnitType>(0);
    setForSelfUnitType(unit);
    setForSelfUseMilimeter(unit == model::UnitType::Metric);
    setForSelfUseInch(unit == model::UnitType::Inch);
    notifyForViewModelUseMilimeterChanged(true);
    notifyForViewModelUseInchChanged(true);
    onUnitTypeChanged();
    onUseMilimeterChanged();
    onUseInchChanged();
}

std::shared_ptr<model::Length100mm>
GWFrameSizeEditWindowPresentationModel::lengthOf(int32_t value) const {
    return model::Length100mm::create(value, getUnitType(), false);
}

void GWFrameSizeEditWindowPresentationModel::onWidthUpdated() {
    if (!isAspectFixedRatioEffective()) {
        return;
    }
    const double ratio = static_cast<double>(frameImageSize_100mm_.width) /
                         static_cast<double>(frameImageSize_100mm_.height);
    auto height = static_cast<int32_t>(widthValue_100mm() / ratio);
    if (height > maxHeightValue_100mm()) {
        height = maxHeightValue_100mm();
        setWidth_100mm(lengthOf(frameEditRounded(ratio * height)));
    } else if (height < minHeightValue_100mm()) {
        height = minHeightValue_100mm();
        setWidth_100mm(lengthOf(frameEditRounded(ratio * height)));
    }
    setHeight_100mm(lengthOf(height));
}

void GWFrameSizeEditWindowPresentationModel::onHeightUpdated() {
    if (!isAspectFixedRatioEffective()) {
        return;
    }
    const double ratio = static_cast<double>(frameImageSize_100mm_.width) /
                         static_cast<double>(frameImageSize_100mm_.height);
    auto width = static_cast<int32_t>(heightValue_100mm() * ratio);
    if (width > maxWidthValue_100mm()) {
        width = maxWidthValue_100mm();
        setHeight_100mm(lengthOf(frameEditRounded(width / ratio)));
    } else if (width < minWidthValue_100mm()) {
        width = minWidthValue_100mm();
        setHeight_100mm(lengthOf(frameEditRounded(width / ratio)));
    }
    setWidth_100mm(lengthOf(width));
}

void GWFrameSizeEditWindowPresentationModel::setToImageAspectRatioSize() {
    if (!isAspectFixedRatioEffective() || !m_MinWidth_100mm || !m_MaxWidth_100mm ||
        !m_MinHeight_100mm || !m_MaxHeight_100mm) {
        return;
    }
    if (frameImageSize_100mm_.width >= frameImageSize_100mm_.height) {
        auto width = static_cast<int64_t>(frameImageSize_100mm_.width);
        if (width > maxWidthValue_100mm()) {
            width = maxWidthValue_100mm();
        } else if (width < minWidthValue_100mm()) {
            width = minWidthValue_100mm();
        }
        setWidth_100mm(lengthOf(static_cast<int32_t>(width)));
        onWidthUpdated();
    } else {
        auto height = static_cast<int64_t>(frameImageSize_100mm_.height);
        if (height > maxHeightValue_100mm()) {
            height = maxHeightValue_100mm();
        } else if (height < minHeightValue_100mm()) {
            height = minHeightValue_100mm();
        }
        setHeight_100mm(lengthOf(static_cast<int32_t>(height)));
        onHeightUpdated();
    }
}

bool GWFrameSizeEditWindowPresentationModel::onWindowClose() {
    setIsOK(false);
    return false;
}

void GWFrameSizeEditWindowPresentationModel::onMinWidthChanged() {
    updateWidthRange();
}
void GWFrameSizeEditWindowPresentationModel::onMaxWidthChanged() {
    updateWidthRange();
}
void GWFrameSizeEditWindowPresentationModel::onMinHeightChanged() {
    updateHeightRange();
}
void GWFrameSizeEditWindowPresentationModel::onMaxHeightChanged() {
    updateHeightRange();
}

void GWFrameSizeEditWindowPresentationModel::onUnitTypeChanged() {
    const model::UnitType unit = getUnitType();
    const bool inch = unit == model::UnitType::Inch;
    setNumberOfDecimals(inch ? 3 : 2);
    setMaxLengthOfLength(inch ? 7 : 8);
    setIncrementConstant(inch ? "0.01" : "0.1");
    setUnit(model::ResourceManager::getUnitString(unit == model::UnitType::Metric));
    const auto renew = [unit](const std::shared_ptr<model::Length100mm>& length) {
        return length ? model::Length100mm::create(length->getValue(), unit, false) : nullptr;
    };
    setMinWidth_100mm(renew(m_MinWidth_100mm));
    setMaxWidth_100mm(renew(m_MaxWidth_100mm));
    setMinHeight_100mm(renew(m_MinHeight_100mm));
    setMaxHeight_100mm(renew(m_MaxHeight_100mm));
    setWidth_100mm(renew(m_Width_100mm));
    setHeight_100mm(renew(m_Height_100mm));
}

void GWFrameSizeEditWindowPresentationModel::onOk() {
    if (!checkInputs()) {
        return;
    }
    setIsOK(true);
    close();
}

void GWFrameSizeEditWindowPresentationModel::onCancel() {
    setIsOK(false);
    close();
}

} // namespace qmk::view_model

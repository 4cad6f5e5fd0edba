/*
 * Lets the user enter the name and size of a custom paper and checks both before the window closes
 * with OK. Confirming checks the size first, then either tests the typed name or generates one for
 * an empty field; a failed check shows a message and leaves the window open. The opener supplies
 * the unit, limits, start values and existing sizes, and afterwards reads getIsOK, the name and
 * the lengths.
 */
#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModel.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/printsettings/CustomPaperSizeNameGenerator.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintSettingUtility.h"

namespace qmk::view_model {

namespace {

// A length that has not been set counts as 0, which spares the callers a null test.
int32_t editLengthValue(const std::shared_ptr<model::Length100mm>& length) {
    return length ? length->getValue() : 0;
}

} // namespace

std::shared_ptr<PaperSizeEditWindowPresentationModel>
PaperSizeEditWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<PaperSizeEditWindowPresentationModel,
                               PaperSizeEditWindowPresentationModelBase>(owner);
}

std::shared_ptr<PaperSizeEditWindowPresentationModel> PaperSizeEditWindowPresentationModel::create(
    VisualPresentationModel* owner, const std::shared_ptr<model::IPrintSettingAccessor>& accessor) {
    auto window = create(owner);
    // Only a weak reference is kept, so the window does not prolong the accessor's life and
    // checkName has to lock it.
    window->accessor_ = accessor;
    return window;
}

void PaperSizeEditWindowPresentationModel::initialize() {
    PaperSizeEditWindowPresentationModelBase::initialize();
    setMaxLengthOfName(
        static_cast<uint8_t>(model::PrintSettingUtility::MAX_LENGTH_OF_CUSTOM_PAPER_NAME));
}

int32_t PaperSizeEditWindowPresentationModel::widthValue_100mm() const {
    return editLengthValue(m_Width_100mm);
}
int32_t PaperSizeEditWindowPresentationModel::heightValue_100mm() const {
    return editLengthValue(m_Height_100mm);
}
int32_t PaperSizeEditWindowPresentationModel::minWidthValue_100mm() const {
    return editLengthValue(m_MinWidth_100mm);
}
int32_t PaperSizeEditWindowPresentationModel::maxWidthValue_100mm() const {
    return editLengthValue(m_MaxWidth_100mm);
}
int32_t PaperSizeEditWindowPresentationModel::minHeightValue_100mm() const {
    return editLengthValue(m_MinHeight_100mm);
}
int32_t PaperSizeEditWindowPresentationModel::maxHeightValue_100mm() const {
    return editLengthValue(m_MaxHeight_100mm);
}

// The size comes first because a generated name is made from it. Such a name does not go through
// checkName; the generator is handed the duplicate test instead.
bool PaperSizeEditWindowPresentationModel::checkInputs() {
    if (!checkSize()) {
        return false;
    }
    if (!getName().empty()) {
        return checkName();
    }
    setName(generateName());
    return true;
}

bool PaperSizeEditWindowPresentationModel::checkSize() {
    const int32_t w = widthValue_100mm();
    const int32_t h = heightValue_100mm();
    // Both limits are inclusive: with a range of 10000 to 50000, 10000 passes and 9999 is refused.
    // A limit that was never set counts as 0.
    if (minWidthValue_100mm() <= w && w <= maxWidthValue_100mm() && minHeightValue_100mm() <= h &&
        h <= maxHeightValue_100mm()) {
        return true;
    }
    ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::ValueOutOfRange);
    return false;
}

bool PaperSizeEditWindowPresentationModel::checkName() {
    const auto accessor = accessor_.lock();
    // Once the accessor is gone neither name test is made and the name is accepted.
    if (!accessor) {
        return true;
    }
    // True from this call means that the name is free, hence the negation.
    if (!checkCustomPaperSizeNameDuplication(getName())) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::PaperNameTaken);
        return false;
    }
    if (!accessor->checkIsValidCustomPaperSizeName(getName())) {
        ResultMessageAction::showErrorMessageIfNecessary(this,
                                                         MQTResult::PaperNameIllegalCharacter);
        return false;
    }
    return true;
}

std::string PaperSizeEditWindowPresentationModel::generateName() const {
    // Both lengths are dereferenced below; if one is missing the name stays empty.
    if (!m_Width_100mm || !m_Height_100mm) {
        return {};
    }
    // The generator gets fresh lengths with the same value and sign setting, not the objects bound
    // to this window.
    const auto width =
        model::Length100mm::create(m_Width_100mm->getValue(), m_Width_100mm->getAllowSign());
    const auto height =
        model::Length100mm::create(m_Height_100mm->getValue(), m_Height_100mm->getAllowSign());
    const model::CustomPaperSizeNameGenerator generator(
        [this](const std::string& name) { return checkCustomPaperSizeNameDuplication(name); });
    return generator.generate(*width, *height);
}

bool PaperSizeEditWindowPresentationModel::checkCustomPaperSizeNameDuplication(
    const std::string& name) const {
    if (name.empty()) {
        // An empty name never counts as taken, even if a listed size has no name.
        return true;
    }
    for (const auto& row : getCustomPaperSizes()) {
        // The size being edited is passed over, otherwise keeping its own name would be reported
        // as a duplicate. The comparison below is exact, so names that differ only in case are
        // distinct.
        if (!row || row->getId() == getTargetCustomPaperSizeID()) {
            continue;
        }
        if (row->getName() == name) {
            return false;
        }
    }
    return true;
}

void PaperSizeEditWindowPresentationModel::updateWidthRange() {
    // The two limits arrive one after the other, so the range text is formed only once both are
    // present.
    if (getMinWidth().empty() || getMaxWidth().empty()) {
        return;
    }
    setWidthRange(model::ResourceManager::getString("IDS_CUSTOMPAPERSETTINGS_RANGE",
                                                    {getMinWidth(), getMaxWidth()}));
}

void PaperSizeEditWindowPresentationModel::updateHeightRange() {
    if (getMinHeight().empty() || getMaxHeight().empty()) {
        return;
    }
    setHeightRange(model::ResourceManager::getString("IDS_CUSTOMPAPERSETTINGS_RANGE",
                                                     {getMinHeight(), getMaxHeight()}));
}

bool PaperSizeEditWindowPresentationModel::onWindowClose() {
    // Closing the window directly counts as a cancel.
    setIsOK(false);
    return false;
}

void PaperSizeEditWindowPresentationModel::onMinWidthChanged() {
    updateWidthRange();
}
void PaperSizeEditWindowPresentationModel::onMaxWidthChanged() {
    updateWidthRange();
}
void PaperSizeEditWindowPresentationModel::onMinHeightChanged() {
    updateHeightRange();
}
void PaperSizeEditWindowPresentationModel::onMaxHeightChanged() {
    updateHeightRange();
}

void PaperSizeEditWindowPresentationModel::onUnitTypeChanged() {
    const bool inch = getUnitType() == model::UnitType::Inch;
    // The character limit fits the decimals: 7 characters with 3 decimals hold 999.999, and 8 with
    // 2 decimals hold 99999.99. The increment is one step of the last decimal.
    setNumberOfDecimals(inch ? 3 : 2);
    setMaxLengthOfLength(inch ? 7 : 8);
    setIsMetric(!inch);
    setIncrementConstant(inch ? "0.001" : "0.01");
    setUnit(model::ResourceManager::getUnitString());
}

void PaperSizeEditWindowPresentationModel::onOk() {
    if (!checkInputs()) {
        return;
    }
    // Set before close(), because the opener decides by getIsOK whether to take the values over.
    setIsOK(true);
    close();
}

void PaperSizeEditWindowPresentationModel::onCancel() {
    setIsOK(false);
    close();
}

} // namespace qmk::view_model

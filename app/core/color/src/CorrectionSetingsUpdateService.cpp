/*
 * Changes the colour corrections, one model operation for each call. The update methods and the
 * reset wrap a single modifier call in a lambda and pass it to operate, which runs it inside
 * operateModel. Values go on without a range check or a comparison with the current value, so
 * setting contrast 11 twice makes two operations.
 */
#include "qmk/core/color/CorrectionSetingsUpdateService.h"

#include "qmk/color/ICorrectionSettingsModifier.h"

namespace qmk::service {

// Neither object is owned; both must outlive this service.
CorrectionSetingsUpdateService::CorrectionSetingsUpdateService(
    model::IModelRelationManager& relationManager, model::ICorrectionSettingsModifier& corrections)
    : relationManager_(relationManager)
    , corrections_(corrections) {}

// The callers' lambdas capture their arguments by reference, so change has to run before
// operateModel returns; a relation manager that kept the operation for later would find those
// arguments gone. As change returns nothing, the operation answers Success whether or not the
// modifier altered a value.
void CorrectionSetingsUpdateService::operate(
    const std::function<void(model::ICorrectionSettingsModifier&)>& change) {
    relationManager_.operateModel([&] {
        change(corrections_);
        return MQTResult::Success;
    });
}

void CorrectionSetingsUpdateService::updateMonochromePoint(std::shared_ptr<model::Point> point) {
    operate([&](auto& c) { c.updateMonochromePoint(point); });
}

void CorrectionSetingsUpdateService::updateBrightness(int value) {
    operate([&](auto& c) { c.updateBrightness(value); });
}

void CorrectionSetingsUpdateService::updateContrast(int value) {
    operate([&](auto& c) { c.updateContrast(value); });
}

void CorrectionSetingsUpdateService::updataColorBalanceC(int value) {
    operate([&](auto& c) { c.updataColorBalanceC(value); });
}

void CorrectionSetingsUpdateService::updataColorBalanceM(int value) {
    operate([&](auto& c) { c.updataColorBalanceM(value); });
}

void CorrectionSetingsUpdateService::updataColorBalanceY(int value) {
    operate([&](auto& c) { c.updataColorBalanceY(value); });
}

void CorrectionSetingsUpdateService::updateCurrentMonochroContrasty(
    std::shared_ptr<model::MonochromeContrastyData> data) {
    operate([&](auto& c) { c.updateCurrentMonochroContrasty(data); });
}

void CorrectionSetingsUpdateService::updateCurrentMonochroTone(
    std::shared_ptr<model::MonochroToneData> data) {
    operate([&](auto& c) { c.updateCurrentMonochroTone(data); });
}

void CorrectionSetingsUpdateService::updateHighlight(int value) {
    operate([&](auto& c) { c.updateHighlight(value); });
}

void CorrectionSetingsUpdateService::updatetShadow(int value) {
    operate([&](auto& c) { c.updatetShadow(value); });
}

void CorrectionSetingsUpdateService::updateApplyDarkerTone(bool apply) {
    operate([&](auto& c) { c.updateApplyDarkerTone(apply); });
}

void CorrectionSetingsUpdateService::updateDarkerToneValue(int value) {
    operate([&](auto& c) { c.updateDarkerToneValue(value); });
}

void CorrectionSetingsUpdateService::resetCorrection() {
    operate([](auto& c) { c.resetCorrection(); });
}

} // namespace qmk::service

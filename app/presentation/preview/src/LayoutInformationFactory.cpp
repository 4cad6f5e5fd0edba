#include "qmk/presentation/preview/LayoutInformationFactory.h"

#include "qmk/common/Environment.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoCalculator.h"

namespace qmk::view_model {

namespace {

std::string slotLengthText(int32_t value) {
    return model::Length100mm::create(value, true)->getText();
}

std::string slotUnitText() {
    return model::ResourceManager::getString(
        model::ResourceManager::getUnitString(model::Environment::isMetric()));
}

} // namespace

LayoutInformationFactory::LayoutInformationFactory(const model::ILayoutAccessor& layout,
                                                   Rotate previewAngle)
    : m_layout(layout)
    , m_previewAngle(previewAngle) {}

std::shared_ptr<LayoutInformationFactory>
LayoutInformationFactory::create(const model::ILayoutAccessor& layout, Rotate previewAngle) {
    return std::make_shared<LayoutInformationFactory>(layout, previewAngle);
}

std::shared_ptr<ItemContentPresentationModel>
LayoutInformationFactory::createSlotPosition(const std::string& label, const model::ImageID& id,
                                             int itemID) const {
    const auto slot = m_layout.imageSlotInfo(id, itemID);
    if (!slot) {
        return nullptr;
    }
    const auto rect = calcSlotRect(slot);
    const std::string unit = slotUnitText();
    const std::string top = model::ResourceManager::getString("IDS_MYSETTINGS_MARGIN_TOP") +
                            slotLengthText(rect->getTop()) + unit;
    const std::string left = model::ResourceManager::getString("IDS_MYSETTINGS_MARGIN_LEFT") +
                             slotLengthText(rect->getLeft()) + unit;
    return ItemContentPresentationModel::create(
        label, model::StringUtil::formatWithParams(
                   model::ResourceManager::getString("IDS_PRINT_PAGE_COUNT"), top, left));
}

std::shared_ptr<ItemContentPresentationModel>
LayoutInformationFactory::createSlotSize(const std::string& label, const model::ImageID& id,
                                         int itemID) const {
    const auto slot = m_layout.imageSlotInfo(id, itemID);
    if (!slot) {
        return nullptr;
    }
    const auto rect = calcSlotRect(slot);
    return ItemContentPresentationModel::create(
        label, model::StringUtil::formatWithParams(
                   model::ResourceManager::getString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE"),
                   slotLengthText(rect->getWidth()), slotLengthText(rect->getHeight())) +
                   slotUnitText());
}

std::shared_ptr<ItemContentPresentationModel>
LayoutInformationFactory::createRegistrationMarks(const std::string& label) const {
    return ItemContentPresentationModel::create(
        label, model::ResourceManager::getString(
                   m_layout.isUsingRegistrationMarks() ? "IDS_USE_VALUE" : "IDS_DISREGARD_VALUE"));
}

std::shared_ptr<model::Rect>
LayoutInformationFactory::calcSlotRect(const std::shared_ptr<model::ImageSlotInfo>& slot) const {
    const auto kept = slot->getRect_100mm();
    const model::Rect own = kept ? *kept : model::Rect(0, 0, 0, 0);
    // The slot's edges as the turned preview shows them, by the same rule as
    // the layout settings area's fields.
    return LayoutSettingsAreaRectInfoCalculator::getCurrentImageRect_100mm(
        m_previewAngle, own, m_layout.currentImageMargin_100mm(), m_layout.paperRect_100mm());
}

} // namespace qmk::view_model

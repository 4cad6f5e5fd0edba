#include "qmk/presentation/preview/LayoutInformationFactory.h"

#include "qmk/common/Environment.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"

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
    if (m_previewAngle != 1 && m_previewAngle != 3) {
        return model::Rect::create(own);
    }
    const model::Margin margin = m_layout.currentImageMargin_100mm();
    if (m_previewAngle == 1) {
        const model::Rect paper = m_layout.paperRect_100mm();
        return model::Rect::create(paper.getHeight() - (own.getTop() + own.getHeight()),
                                   margin.getLeft(), own.getHeight(), own.getWidth());
    }
    return model::Rect::create(own.getTop(), margin.getRight(), own.getHeight(), own.getWidth());
}

} // namespace qmk::view_model

/*
 * Chooses the texts and centring choices the layout settings area shows for a layout category.
 * updateLabels() writes the position and size captions into the area, while
 * offerCenterAlignments() replaces the list in the area's setting and carries the current choice
 * over by ID.
 */
#include "LayoutSettingsAreaCaptions.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/PositionTypePresentationModel.h"

#include <vector>

namespace qmk::view_model {
namespace {

// The slot position type in the standard category (0 without one); 0 elsewhere.
model::PositionTypeID slotPositionType(const LayoutSettingsAreaPresentationModel& area) {
    if (area.getActualLayoutCategoryType() != model::kCategoryStandard) {
        return 0;
    }
    const auto type = area.getCurrentImagePositionType();
    return type ? type->getId() : 0;
}

} // namespace

void LayoutSettingsAreaCaptions::updateLabels() {
    // In the standard category a position type with a non-zero ID leaves the captions as they are.
    // With ID 0 or no type the general captions are set, and outside that category the slot
    // captions.
    if (slotPositionType(m_area) != 0) {
        return;
    }
    if (m_area.getActualLayoutCategoryType() != model::kCategoryStandard) {
        m_area.setImagePositionSettingText(
            model::ResourceManager::getString("IDS_MAIN_LAYOUT_SET_SLOT_POSITION"));
        m_area.setImageSizeSettingText(
            model::ResourceManager::getString("IDS_MAIN_LAYOUT_SET_IMAGE_SIZE_WITHIN_SLOT"));
    } else {
        m_area.setImagePositionSettingText(
            model::ResourceManager::getString("IDS_MAIN_LAYOUT_POSITION"));
        m_area.setImageSizeSettingText(
            model::ResourceManager::getString("IDS_MAIN_LAYOUT_SIZE_SPECIFY"));
    }
}

void LayoutSettingsAreaCaptions::offerCenterAlignments(model::TypeID category) {
    const auto setting = m_area.getSetting();
    if (!setting) {
        return;
    }
    // Read before the list is replaced, because the choice has to be found again among the new
    // objects.
    const auto current = setting->getCurrentCenterAlignment();
    const bool gallery = category == model::kCategoryGalleryWrap;
    struct Choice {
        model::CenterAlignmentID id;
        const char* key;
        const char* galleryKey;
    };
    // The order here is the order offered, which is not that of the IDs: 3 stands before 2. Not
    // centring has the same text in both columns, so the gallery wrap differs in the other three.
    static const Choice choices[] = {
        {0, "IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING", "IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING"},
        {1, "IDS_MAIN_LAYOUT_ALIGNMENT_CENTER", "IDS_MAIN_LAYOUT_GW_ALIGNMENT_CENTER"},
        {3, "IDS_MAIN_LAYOUT_ALIGNMENT_HCENTER", "IDS_MAIN_LAYOUT_GW_ALIGNMENT_HCENTER"},
        {2, "IDS_MAIN_LAYOUT_ALIGNMENT_VCENTER", "IDS_MAIN_LAYOUT_GW_ALIGNMENT_VCENTER"},
    };
    std::vector<std::shared_ptr<model::CenterAlignment>> list;
    for (const Choice& choice : choices) {
        auto alignment = model::CenterAlignment::create();
        alignment->setId(choice.id);
        alignment->setName(
            model::ResourceManager::getString(gallery ? choice.galleryKey : choice.key));
        list.push_back(std::move(alignment));
    }
    setting->setCenterAlignments(list);
    // Without an earlier choice none is made here.
    if (!current) {
        return;
    }
    // The old choice is an object of the replaced list, so the new one with the same ID is set
    // instead. A current ID of 3, for example, selects the third new entry. If no ID matches,
    // nothing is set.
    for (const auto& alignment : list) {
        if (alignment->getId() == current->getId()) {
            setting->setCurrentCenterAlignment(alignment);
            return;
        }
    }
}

} // namespace qmk::view_model

/*
 * Provides the selectable frame thicknesses, two fixed and one custom, and stores the chosen one
 * in a favourite or restores it. The list is built from a table at start-up and has to exist
 * before a default or a favourite can be applied. The custom entry is changed in place, so its
 * value lives in the list itself.
 */
#include "qmk/gallerywrap/GWFrameThickness.h"

#include "qmk/userdata/FavoriteInfoData.h"

#include <array>
#include <utility>

namespace qmk::model {

namespace {

struct ThicknessEntry {
    GWFrameThicknessID id;
    int32_t thickness;
};

// The first row is the default, because setDefault takes the front of the list. The custom entry
// starts at 0.
constexpr std::array<ThicknessEntry, 3> kThicknesses = {{
    {GWFrameThicknessID::Thin, 1905},
    {GWFrameThicknessID::Thick, 3810},
    {GWFrameThicknessID::Custom, 0},
}};

constexpr int32_t kMaxThickness = 7620;

} // namespace

std::shared_ptr<GWFrameThickness> GWFrameThickness::create() {
    return qmk::createInstance<GWFrameThickness, GWFrameThicknessBase>();
}

void GWFrameThickness::initializeAtStartup() {
    GWFrameThicknessInfoList entries;
    for (const auto& entry : kThicknesses) {
        auto info = GWFrameThicknessInfo::create();
        info->setForSelfId(entry.id);
        info->setForSelfThickness_100mm(Length100mm::create(entry.thickness, false));
        info->setForSelfIsCustom(entry.id == GWFrameThicknessID::Custom);
        entries.push_back(std::move(info));
    }
    setForSelfFrameThicknesses(std::move(entries));
    setMinFrameThickness_100mm(Length100mm::createForMin(0, false));
    setMaxFrameThickness_100mm(Length100mm::createForMax(kMaxThickness, false));
}

void GWFrameThickness::setDefault() {
    const auto entries = getFrameThicknesses();
    for (const auto& info : entries) {
        if (info->getIsCustom()) {
            // Going back to the default also wipes the custom value, so an earlier one does not
            // reappear when the custom entry is chosen again.
            info->setThickness_100mm(Length100mm::create(0, false));
        }
    }
    setCurrentFrameThickness(entries.empty() ? nullptr : entries.front());
}

bool GWFrameThickness::deserializeFavorite(const favorite::FavoriteInfoData& data) {
    const auto& record = data.galleryWrap.frameSetting.currentFrameThickness;
    if (record.isValid()) {
        for (const auto& info : getFrameThicknesses()) {
            if (static_cast<int32_t>(info->getId()) == record.id) {
                // When the record is not marked custom, its thickness is ignored and the entry
                // keeps the value it has.
                if (record.isCustom) {
                    info->setThickness_100mm(Length100mm::create(record.thickness, false));
                }
                setCurrentFrameThickness(info);
                return true;
            }
        }
    }
    setDefault();
    return false;
}

MQTResult GWFrameThickness::serializeFavorite(favorite::FavoriteInfoData& data) const {
    const auto current = getCurrentFrameThickness();
    if (current) {
        auto& record = data.galleryWrap.frameSetting.currentFrameThickness;
        record.id = static_cast<int32_t>(current->getId());
        record.name = current->getDisplayName();
        const auto thickness = current->getThickness_100mm();
        // A missing length is recorded as 0.
        record.thickness = thickness ? thickness->getValue() : 0;
        record.isCustom = current->getIsCustom();
    }
    return MQTResult::Success;
}

} // namespace qmk::model

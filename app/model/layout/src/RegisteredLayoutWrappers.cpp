#include "qmk/layout/RegisteredLayoutWrappers.h"

#include "qmk/layout/RegisteredLayoutSettingList.h"

namespace qmk::model {

namespace {

// A wrapper that keeps its object alive beside the plain reference it holds.
template <class Wrapper, class Object> struct Holding : Wrapper {
    explicit Holding(std::shared_ptr<Object> object)
        : Wrapper(*object)
        , held(std::move(object)) {}
    std::shared_ptr<Object> held;
};

} // namespace

std::shared_ptr<RegisteredLayoutSetting> RegisteredLayoutSettingListWrapper::createLayoutSetting(
    const std::string& layoutID, const std::string& name, const std::string& paperSizeID,
    bool isBorderless, bool isRollFit, const std::string& fileName, TypeID category,
    const std::string& fileVersion) {
    auto setting = RegisteredLayoutSetting::create(layoutID, name, paperSizeID, isBorderless,
                                                   isRollFit, fileName, category);
    setting->setFileVersion(fileVersion);
    return setting;
}

void RegisteredLayoutSettingListWrapper::setLayoutSettings(
    const std::vector<std::shared_ptr<RegisteredLayoutSetting>>& settings) {
    list_.setSettings(settings);
}

std::vector<std::shared_ptr<IRegisteredLayoutSetting>>
RegisteredLayoutSettingListWrapper::getRegisteredLayoutSettings() const {
    std::vector<std::shared_ptr<IRegisteredLayoutSetting>> wrappers;
    for (const auto& setting : list_.getSettings()) {
        if (setting) {
            wrappers.push_back(
                std::make_shared<Holding<RegisteredLayoutSettingWrapper, RegisteredLayoutSetting>>(
                    setting));
        }
    }
    return wrappers;
}

void RegisteredLayoutSettingListWrapper::setFileVersion(const std::string& version) {
    list_.setFileVersion(version);
}

common::RectValue<int> RegisteredSlotSettingWrapper::rect_100mm() const {
    const auto rect = slot_.getRect();
    return rect ? rect->getValue() : common::RectValue<int>{};
}

std::shared_ptr<IRegisteredSlotSetting>
RegisteredPageSettingWrapper::slotSettingAtIndex(int index) const {
    auto slot = page_.slotSettingAtIndex(index);
    if (!slot) {
        return nullptr;
    }
    return std::make_shared<Holding<RegisteredSlotSettingWrapper, RegisteredSlotSetting>>(slot);
}

std::shared_ptr<IRegisteredPageSetting>
RegisteredLayoutSettingWrapper::pageSettingAtIndex(int index) const {
    auto page = layout_.pageSettingAtIndex(index);
    if (!page) {
        return nullptr;
    }
    return std::make_shared<Holding<RegisteredPageSettingWrapper, RegisteredPageSetting>>(page);
}

std::shared_ptr<RegisteredSlotSetting> RegisteredLayoutSettingWrapper::createRegisteredSlotSetting(
    bool isAspectRatioFixed, RelativeImageRotate rotate, bool isInscribed,
    const common::RectValue<int>& rect) const {
    return RegisteredSlotSetting::create(isAspectRatioFixed, rotate, isInscribed,
                                         Rect::create(rect));
}

} // namespace qmk::model

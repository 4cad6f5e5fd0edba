// The page options: orientation, registration marks, the black blank area, the
// apply-to-all switches, the default index print and the custom layout type.
#include "qmk/layout/LayoutPageOptionCommands.h"

#include "LayoutStrings.h"
#include "qmk/layout/IndexLayout.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/userdata/UserDataPath.h"

namespace qmk::model {

void LayoutPageOptionCommands::changeLayoutOrientation(LayoutOrientation orientation) {
    if (auto info = context_.pages()) {
        info->setPaperOrient(orientation);
    }
}

void LayoutPageOptionCommands::updateIsBlackBlankArea(bool black) {
    if (auto setting = context_.setting()) {
        setting->setIsBlackBlankArea(black);
    }
}

void LayoutPageOptionCommands::updateIsApplyingAllPages(bool all) {
    if (auto setting = context_.setting()) {
        setting->setIsApplyingAllPages(all);
    }
}

void LayoutPageOptionCommands::updateIsApplyingAllImages(bool all) {
    if (auto setting = context_.setting()) {
        setting->setIsApplyingAllImages(all);
    }
}

bool LayoutPageOptionCommands::getIsBlackBlankArea() const {
    return context_.setting() && context_.setting()->getIsBlackBlankArea();
}

std::shared_ptr<RegistrationMarks> LayoutPageOptionCommands::getRegistrationMarks() const {
    return context_.setting() ? context_.setting()->getRegistrationMarks() : nullptr;
}

bool LayoutPageOptionCommands::getIsUsingRegistrationMarks() const {
    return isUsingRegistrationMarks();
}

bool LayoutPageOptionCommands::isUsingRegistrationMarks() const {
    return context_.setting() && context_.setting()->getIsUsingRegistrationMarks();
}

void LayoutPageOptionCommands::updateRegistrationMarks(
    const std::shared_ptr<RegistrationMarks>& marks) {
    if (auto setting = context_.setting()) {
        setting->setRegistrationMarks(marks);
    }
}

void LayoutPageOptionCommands::updateIsUsingRegistrationMarks(bool using_) {
    if (auto setting = context_.setting()) {
        setting->setIsUsingRegistrationMarks(using_);
    }
}

std::shared_ptr<IndexLayout> LayoutPageOptionCommands::createDefaultIndexLayout() const {
    return IndexLayout::create(7, 3, 10, 1);
}

std::shared_ptr<LayoutTypeInfo>
LayoutPageOptionCommands::createCustomLayout(PresetLayoutType preset) const {
    return LayoutTypeInfo::createCustomizingLayout(UserDataPath::getLayoutCustomFileName(),
                                                   layoutString("IDS_PRINTSETTING_LAYOUT_CUSTOM"),
                                                   preset);
}

void LayoutPageOptionCommands::setIsApplyingAllPages(bool all) {
    if (auto setting = context_.setting()) {
        setting->setIsApplyingAllPages(all);
    }
}

} // namespace qmk::model

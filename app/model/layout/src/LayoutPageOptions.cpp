// The index print and the custom layout setting of the layout document.
#include "qmk/layout/Layout.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

#include "LayoutStrings.h"
#include "NoTextSetting.h"

#include "qmk/layout/IndexLayout.h"
#include "qmk/layout/LayoutInfoCreator.h"
#include "qmk/printsettings/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/userdata/UserDataPath.h"

namespace qmk::model {

void Layout::changeIndexLayout(unsigned rows, unsigned columns, bool flag) {
    auto info = getCurrentLayoutInfo();
    auto setting = getSetting();
    if (!info || !setting || !factory_ || !context_.rotate90 || !context_.printSetting) {
        return;
    }
    const LayoutOrientation orientation = info->getPaperOrient();
    auto paper = setting->getPaperSizeInfo() ? PaperSizeInfo::create(*setting->getPaperSizeInfo())
                                             : PaperSizeInfo::create();
    auto creator = factory_->createIndexLayoutInfo(
        createImageSizes(), getCurrentImageIDSets(), *paper, *context_.rotate90,
        *context_.printSetting, rows, columns, flag, orientation,
        textSettingOrNone(getTextSettingAccessor()));
    auto built = creator ? creator->layoutInfo() : nullptr;
    if (!built) {
        return;
    }
    setCurrentLayoutInfo(built);
    createCustomRegisteredLayoutSetting(
        context_.registeredPrinter ? context_.registeredPrinter->getCurrentPaperSizeID()
                                   : std::string(),
        setting->getCanBorderlessLayout() && setting->getIsBorderlessLayout(),
        setting->getIsRollFit(), setting->getLayoutCategoryType(), orientation,
        built->createRegisteredPageSetting());
    auto custom = createCustomLayout(PresetLayoutNone);
    setCustomLayoutTypeInfo(custom);
    setCurrentLayoutTypeInfo(custom);
}

MQTResult Layout::addIndexLayout(unsigned rows, unsigned columns, bool flag) {
    return addPageLayout(nullptr, nullptr, rows, columns, flag);
}

std::shared_ptr<RegisteredLayoutSetting> Layout::createCustomRegisteredLayoutSetting(
    const std::string& paperSizeID, bool isBorderless, bool isRollFit, TypeID category,
    LayoutOrientation orientation,
    const std::vector<std::shared_ptr<RegisteredPageSetting>>& pages) {
    if (!customLayoutSetting_) {
        customLayoutSetting_ = RegisteredLayoutSetting::create(paperSizeID, isBorderless, isRollFit,
                                                               category, orientation, pages);
    } else {
        customLayoutSetting_->setDatas(paperSizeID, isBorderless, isRollFit, category, orientation,
                                       pages);
    }
    return customLayoutSetting_;
}

} // namespace qmk::model

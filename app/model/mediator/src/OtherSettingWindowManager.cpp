#include "qmk/mediator/OtherSettingWindowManager.h"

namespace qmk::model {

std::shared_ptr<OtherSettingWindowManager> OtherSettingWindowManager::create() {
    return createInstance<OtherSettingWindowManager, OtherSettingWindowManagerBase>();
}

void OtherSettingWindowManager::initialize() {
    OtherSettingWindowManagerBase::initialize();
    setCanOutputMethod(true);
}

} // namespace qmk::model

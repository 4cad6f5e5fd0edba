// The small model of the preferences window itself: whether its
// configuration page offers the choice of the output method.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/mediator/MediatorPropertyIds.h"

#include <memory>

namespace qmk::model {

class OtherSettingWindowManagerBase : public Observable {
    QMK_MODEL_BASE(OtherSettingWindowManagerBase)
    QMK_PROPERTY(bool, CanOutputMethod, OtherSettingWindowManager_CanOutputMethod, false)
};

class OtherSettingWindowManager : public OtherSettingWindowManagerBase {
public:
    // One that offers the output method.
    static std::shared_ptr<OtherSettingWindowManager> create();
    void initialize() override;
};

} // namespace qmk::model

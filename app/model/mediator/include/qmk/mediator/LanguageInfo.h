// One user-interface language as the preferences list it: its shown name
// and its type. Both are empty or zero after create.
#pragma once

#include "qmk/common/LanguageSetting.h"
#include "qmk/common/Property.h"
#include "qmk/mediator/MediatorPropertyIds.h"

#include <memory>
#include <string>

namespace qmk::model {

class LanguageInfoBase : public Observable {
    QMK_MODEL_BASE(LanguageInfoBase)
    QMK_PROPERTY(std::string, Name, LanguageInfo_Name)
    QMK_PROPERTY(LanguageType, Id, LanguageInfo_Id)
};

class LanguageInfo : public LanguageInfoBase {
public:
    static std::shared_ptr<LanguageInfo> create() { return std::make_shared<LanguageInfo>(); }
};

} // namespace qmk::model

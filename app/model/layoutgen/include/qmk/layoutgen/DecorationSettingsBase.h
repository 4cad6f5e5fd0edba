// Stored properties of the application's two text decorations.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/layoutgen/TextDecoration.h"

#include <memory>

namespace qmk::model {

class DecorationSettingsBase : public Observable {
    QMK_MODEL_BASE(DecorationSettingsBase)
    // Header, footer and print-settings texts.
    QMK_PROPERTY(std::shared_ptr<TextDecoration>, PrintSettingInfoDecoration,
                 DecorationSettings_PrintSettingInfoDecoration)
    // Photo-information texts.
    QMK_PROPERTY(std::shared_ptr<TextDecoration>, PhotoInfoSettingDecoration,
                 DecorationSettings_PhotoInfoSettingDecoration)

public:
    ~DecorationSettingsBase() override = default;
    void initialize() override;
};

} // namespace qmk::model

// The last slot size, recorded after the user sized a slot and offered for
// new slots instead of the slot size setting.
#pragma once

#include "qmk/layout/ILastSlotSizeSettingAccessor.h"

#include <string>

namespace qmk::model {

class SlotSizeSetting : public ILastSlotSizeSettingAccessor, public ILastSlotSizeSettingModifier {
public:
    SlotSizeSetting(bool inscribed, const Size100mm& size)
        : inscribed_(inscribed)
        , size_(size) {}

    const std::string& fileVersion() const { return fileVersion_; }
    void setFileVersion(const std::string& version) { fileVersion_ = version; }
    void setProhibitUpdateSlotSizeSetting(bool prohibit) { prohibitUpdate_ = prohibit; }

    void getSlotSizeSetting(bool* inscribed, Size100mm* size) const override;
    // Nothing changes while updates are prohibited.
    void setSlotSizeSetting(bool inscribed, const Size100mm& size) override;

private:
    std::string fileVersion_;
    bool inscribed_;
    Size100mm size_;
    bool prohibitUpdate_ = false;
};

} // namespace qmk::model

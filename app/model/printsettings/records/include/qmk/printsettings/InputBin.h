// One input bin of the current printer with the media and roll paper
// reported in it. Its roll-paper flag follows its kind.
#pragma once

#include "qmk/printsettings/InputBinBase.h"

#include <memory>

namespace qmk::model {

class InputBin : public InputBinBase {
public:
    ~InputBin() override = default;
    static std::shared_ptr<InputBin> create();

    // Every field equal; the installed media and roll paper both absent or
    // equal by value.
    bool operator==(const InputBin& other) const;
    bool operator!=(const InputBin& other) const { return !(*this == other); }

protected:
    // A roll-kind bin holds roll paper; any other kind does not.
    void onInputBinTypeChanged() override;
};

} // namespace qmk::model

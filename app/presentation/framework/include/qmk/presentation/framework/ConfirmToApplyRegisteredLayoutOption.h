// The two radio buttons that the registered-layout question adds to the
// confirm window. The confirm window writes the two selections back.
#pragma once

#include <string>

namespace qmk::view_model {

struct ConfirmToApplyRegisteredLayoutOption {
    std::string firstRadioButtonTitle;
    std::string secondRadioButtonTitle;
    bool isSelectedFirstRadioButton = false;
    bool isSelectedSecondRadioButton = false;
    bool isEnableFirstRadioButton = false;
    bool isEnableSecondRadioButton = false;
};

} // namespace qmk::view_model

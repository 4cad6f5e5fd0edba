/*
 * Maps a library status to a model state; a status other than Available or Unavailable, such as
 * Unsupported, becomes Hidden.
 */
#include "qmk/printsettings/DpPrintSettingConverter.h"

namespace qmk::model {

StateID DpPrintSettingConverter::convertDPStatusToSettingStatus(dp::PrintSettingStatus status) {
    switch (status) {
    case dp::PrintSettingStatus::Available:
        return StateID::Enabled;
    case dp::PrintSettingStatus::Unavailable:
        return StateID::Disabled;
    default:
        return StateID::Hidden;
    }
}

} // namespace qmk::model

/*
 * Fills both decoration properties with separate TextDecoration objects made without arguments.
 */
#include "qmk/layoutgen/DecorationSettingsBase.h"

namespace qmk::model {

void DecorationSettingsBase::initialize() {
    setPrintSettingInfoDecoration(TextDecoration::create());
    setPhotoInfoSettingDecoration(TextDecoration::create());
}

} // namespace qmk::model

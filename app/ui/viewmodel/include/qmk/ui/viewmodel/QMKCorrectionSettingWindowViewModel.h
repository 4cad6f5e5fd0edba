// The correction setting window as the bridge makes it. The row list's
// selection reports -1 while no row is selected (for instance while the
// list is refilled): that index is dropped, so the window keeps the row it
// had. Every other index is stored and pushed.
#pragma once

#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModelBase.h"

#include <cstdint>

namespace qmk::ui {

class QMKCorrectionSettingWindowViewModel : public QMKCorrectionSettingWindowViewModelBase {
public:
    QMKCorrectionSettingWindowViewModel();

    // -1 does nothing; else the generated setter (an equal index does
    // nothing). Writing the key by name comes here too; an index from the
    // presentation model never does.
    void setCurrentCorrectionDataIndex(int32_t index);
};

} // namespace qmk::ui

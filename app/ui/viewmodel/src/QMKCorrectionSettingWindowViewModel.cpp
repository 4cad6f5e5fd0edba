#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <any>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKCorrectionSettingWindowViewModelBase,
                        QMKCorrectionSettingWindowViewModel)

namespace {

constexpr int32_t noSelectedRow = -1;

bool writeCorrectionIndexFromView(QMKObjectViewModel& viewModel, const std::any& value) {
    const auto* typed = std::any_cast<int32_t>(&value);
    if (!typed) {
        return false;
    }
    if (auto* window = dynamic_cast<QMKCorrectionSettingWindowViewModel*>(&viewModel)) {
        window->setCurrentCorrectionDataIndex(*typed);
    } else {
        static_cast<QMKCorrectionSettingWindowViewModelBase&>(viewModel)
            .setCurrentCorrectionDataIndex(*typed);
    }
    return true;
}

// The key table is the generated class's; writing the index by name must
// reach the setter that drops -1.
bool routeCorrectionIndexWriter() {
    for (auto& key : QMKCorrectionSettingWindowViewModelBase::qmkKeyTable().published.keys) {
        if (key.name == "currentCorrectionDataIndex") {
            key.write = &writeCorrectionIndexFromView;
        }
    }
    return true;
}

} // namespace

QMKCorrectionSettingWindowViewModel::QMKCorrectionSettingWindowViewModel() {
    static const bool routed = routeCorrectionIndexWriter();
    static_cast<void>(routed);
}

void QMKCorrectionSettingWindowViewModel::setCurrentCorrectionDataIndex(int32_t index) {
    if (index == noSelectedRow) {
        return;
    }
    QMKCorrectionSettingWindowViewModelBase::setCurrentCorrectionDataIndex(index);
}

} // namespace qmk::ui

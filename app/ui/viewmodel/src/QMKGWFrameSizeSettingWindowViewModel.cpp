#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <any>
#include <cstddef>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKGWFrameSizeSettingWindowViewModelBase,
                        QMKGWFrameSizeSettingWindowViewModel)

namespace {

bool writeFrameSizesFromView(QMKObjectViewModel& viewModel, const std::any& value) {
    using List = QMKGWFrameSizeSettingWindowViewModel::FrameSizeList;
    const auto* typed = std::any_cast<List>(&value);
    if (!typed) {
        return false;
    }
    if (auto* window = dynamic_cast<QMKGWFrameSizeSettingWindowViewModel*>(&viewModel)) {
        window->setFrameSizes(*typed);
    } else {
        static_cast<QMKGWFrameSizeSettingWindowViewModelBase&>(viewModel).setFrameSizes(*typed);
    }
    return true;
}

// The key table is the generated class's; writing frameSizes by name must
// reach the setter that marks the list as edited.
bool routeFrameSizesWriter() {
    for (auto& key : QMKGWFrameSizeSettingWindowViewModelBase::qmkKeyTable().published.keys) {
        if (key.name == "frameSizes") {
            key.write = &writeFrameSizesFromView;
        }
    }
    return true;
}

} // namespace

QMKGWFrameSizeSettingWindowViewModel::QMKGWFrameSizeSettingWindowViewModel() {
    static const bool routed = routeFrameSizesWriter();
    static_cast<void>(routed);
}

void QMKGWFrameSizeSettingWindowViewModel::setFrameSizes(FrameSizeList value) {
    const auto keep = weak_from_this().lock();
    if (detail::ViewModelListKind<QMKObjectViewModel>::differs(frameSizes(), value)) {
        setHasEdited(true);
    }
    QMKGWFrameSizeSettingWindowViewModelBase::setFrameSizes(std::move(value));
}

void QMKGWFrameSizeSettingWindowViewModel::setCanCommit(bool value) {
    announceStored("canCommit", canCommit_, value);
}

void QMKGWFrameSizeSettingWindowViewModel::setCanEdit(bool value) {
    announceStored("canEdit", canEdit_, value);
}

void QMKGWFrameSizeSettingWindowViewModel::setCanRemove(bool value) {
    announceStored("canRemove", canRemove_, value);
}

void QMKGWFrameSizeSettingWindowViewModel::announceStored(std::string_view key, bool& stored,
                                                          bool value) {
    willChangeValueForKey(key);
    stored = value;
    QMKObjectViewModel::didChangeValueForKey(key);
}

void QMKGWFrameSizeSettingWindowViewModel::didChangeValueForKey(std::string_view key) {
    QMKGWFrameSizeSettingWindowViewModelBase::didChangeValueForKey(key);
    if (key == "frameSizes" || key == "selectedIndex") {
        updateCanActionState();
    } else if (key == "hasEdited") {
        setCanCommit(hasEdited());
    }
}

void QMKGWFrameSizeSettingWindowViewModel::updateCanActionState() {
    const auto& rows = frameSizes();
    const int32_t index = selectedIndex();
    const bool state =
        rows && !rows->empty() && index >= 0 && rows->size() > static_cast<std::size_t>(index);
    setCanEdit(state);
    setCanRemove(state);
}

} // namespace qmk::ui

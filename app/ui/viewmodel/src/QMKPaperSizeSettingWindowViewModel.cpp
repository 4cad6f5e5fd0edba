/*
 * Derives from the paper size list and the selection which actions are open to the user. A changed
 * list marks the window as edited, which in turn sets canCommit, while the selected row decides
 * canEdit and canRemove. Writes by key are led to the same setter as direct calls, so both mark
 * the edit.
 */
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <any>
#include <cstddef>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPaperSizeSettingWindowViewModelBase, QMKPaperSizeSettingWindowViewModel)

namespace {

bool writePaperSizesFromView(QMKObjectViewModel& viewModel, const std::any& value) {
    using List = QMKPaperSizeSettingWindowViewModel::PaperSizeList;
    // The any must hold exactly this list type; anything else is refused and nothing is written.
    const auto* typed = std::any_cast<List>(&value);
    if (!typed) {
        return false;
    }
    if (auto* window = dynamic_cast<QMKPaperSizeSettingWindowViewModel*>(&viewModel)) {
        window->setPaperSizes(*typed);
    } else {
        static_cast<QMKPaperSizeSettingWindowViewModelBase&>(viewModel).setPaperSizes(*typed);
    }
    return true;
}

// The key table is the generated class's; writing paperSizes by name must
// reach the setter that marks the list as edited.
bool routePaperSizesWriter() {
    // Changes the table shared by the whole class, not a copy belonging to one instance.
    for (auto& key : QMKPaperSizeSettingWindowViewModelBase::qmkKeyTable().published.keys) {
        if (key.name == "paperSizes") {
            key.write = &writePaperSizesFromView;
        }
    }
    return true;
}

} // namespace

QMKPaperSizeSettingWindowViewModel::QMKPaperSizeSettingWindowViewModel() {
    // A static local runs this once, at the first construction, however many windows are made.
    static const bool routed = routePaperSizesWriter();
    static_cast<void>(routed);
}

void QMKPaperSizeSettingWindowViewModel::setPaperSizes(PaperSizeList value) {
    const auto keep = weak_from_this().lock();
    // Compared before the move below empties value. The edit mark also comes first, so canCommit
    // is already up to date when the new list is announced.
    if (detail::ViewModelListKind<QMKPaperSizeDataViewModel>::differs(paperSizes(), value)) {
        setHasEdited(true);
    }
    QMKPaperSizeSettingWindowViewModelBase::setPaperSizes(std::move(value));
}

void QMKPaperSizeSettingWindowViewModel::setCanCommit(bool value) {
    announceStored("canCommit", canCommit_, value);
}

void QMKPaperSizeSettingWindowViewModel::setCanEdit(bool value) {
    announceStored("canEdit", canEdit_, value);
}

void QMKPaperSizeSettingWindowViewModel::setCanRemove(bool value) {
    announceStored("canRemove", canRemove_, value);
}

// Announces even an unchanged value. It calls the root class's didChangeValueForKey directly, so
// neither the override below nor the generated base class handles these keys.
void QMKPaperSizeSettingWindowViewModel::announceStored(std::string_view key, bool& stored,
                                                        bool value) {
    willChangeValueForKey(key);
    stored = value;
    QMKObjectViewModel::didChangeValueForKey(key);
}

void QMKPaperSizeSettingWindowViewModel::didChangeValueForKey(std::string_view key) {
    QMKPaperSizeSettingWindowViewModelBase::didChangeValueForKey(key);
    if (key == "paperSizes" || key == "selectedIndex") {
        updateCanActionState();
    } else if (key == "hasEdited") {
        setCanCommit(hasEdited());
    }
}

void QMKPaperSizeSettingWindowViewModel::updateCanActionState() {
    bool state = false;
    const auto& rows = paperSizes();
    const int32_t index = selectedIndex();
    // The sign is tested before the cast, since -1 would turn into a huge size_t. With three rows,
    // indexes 0 to 2 pass and 3 does not.
    if (rows && index >= 0 && static_cast<std::size_t>(index) < rows->size()) {
        const auto& row = (*rows)[static_cast<std::size_t>(index)];
        // Only a custom paper size can be edited or removed; a null row counts as not custom.
        state = row && row->isCustom();
    }
    setCanEdit(state);
    setCanRemove(state);
}

} // namespace qmk::ui

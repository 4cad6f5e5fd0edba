// An entry of the preview's context menu: the command (the menu's entry type
// as its number), its sub-entries, whether it is enabled and hidden (the
// presentation model's visibility negated both ways), and the title the
// canvas gives it (view only; the presentation model has none).
#pragma once

#include "qmk/presentation/preview/MenuItemPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qmk::ui {

class QMKMenuItemViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKMenuItemViewModel, view_model::MenuItemPresentationModelBase)
    QMK_VM_NUMBER(int32_t, type, Type, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKMenuItemViewModel, children, Children, Both)
    QMK_VM_FLAG(isEnabled, IsEnabled, Both)
    QMK_VM_HIDDEN_FLAG(isHidden, IsHidden, IsVisibility, Both)

public:
    const std::optional<std::string>& header() const { return header_; }
    // Announced as "header" and stored; nothing is pushed.
    void setHeader(std::optional<std::string> header);

private:
    std::optional<std::string> header_;
};

} // namespace qmk::ui

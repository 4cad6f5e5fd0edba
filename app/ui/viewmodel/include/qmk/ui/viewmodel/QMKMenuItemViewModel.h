// An entry of the preview's context menu as the bridge makes it: the keys of
// QMKMenuItemViewModelBase, and the title the canvas gives it (view only; the
// presentation model has none).
#pragma once

#include "qmk/ui/viewmodel/QMKMenuItemViewModelBase.h"

#include <optional>
#include <string>

namespace qmk::ui {

class QMKMenuItemViewModel : public QMKMenuItemViewModelBase {
public:
    const std::optional<std::string>& header() const { return header_; }
    // Announced as "header" and stored; nothing is pushed.
    void setHeader(std::optional<std::string> header);

private:
    std::optional<std::string> header_;
};

} // namespace qmk::ui

// The tool bar with its page counter text ("2/5"), kept by this side alone:
// rebuilt whenever either page number changes and announced before that
// change ends; nullopt until the first such change. It is not in the key
// table: observe "displayPageString" by name.
#pragma once

#include "qmk/ui/viewmodel/QMKToolBarAreaViewModelBase.h"

#include <optional>
#include <string>
#include <string_view>

namespace qmk::ui {

class QMKToolBarAreaViewModel : public QMKToolBarAreaViewModelBase {
public:
    const std::optional<std::string>& displayPageString() const { return displayPageString_; }
    // Announced and stored when it differs as text (a held nullopt always
    // differs); nothing is pushed.
    void setDisplayPageString(std::optional<std::string> text);

    void didChangeValueForKey(std::string_view key) override;

private:
    std::optional<std::string> displayPageString_;
};

} // namespace qmk::ui

// The print confirmation window as the bridge makes it: the summary lines
// joined into one text for the window's text view, each line followed by a
// line feed. The text is nil until the summary is first announced and is
// rebuilt after each announcement of the lines, once their observers heard
// them.
#pragma once

#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModelBase.h"

#include <optional>
#include <string>
#include <string_view>

namespace qmk::ui {

class QMKPrintConfirmWindowViewModel : public QMKPrintConfirmWindowViewModelBase {
public:
    const std::optional<std::string>& printInfoString() const { return printInfoString_; }
    // A plain stored key: every set announces it.
    void setPrintInfoString(std::optional<std::string> text);

    // Tells the observers first; an announcement of printInfoItems then
    // rebuilds printInfoString.
    void didChangeValueForKey(std::string_view key) override;

private:
    std::optional<std::string> printInfoString_;
};

} // namespace qmk::ui

/*
 * Builds the information text of a preview image, one "item:content" entry per row. The row
 * formatter takes its list as an argument, and QMKPreviewRectDrawViewModel uses it too.
 */
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/presentation/framework/DrawFilterInfoPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPreviewImageDrawViewModelBase, QMKPreviewImageDrawViewModel)

std::string QMKPreviewImageDrawViewModel::displayItemsString() {
    // Must run before the list is read, or the text would show the rows from the previous update.
    updateInformationDisplayItems();
    return tooltipStringForItems(informationDisplayItems());
}

std::string QMKPreviewImageDrawViewModel::tooltipStringForItems(
    const std::optional<std::vector<std::shared_ptr<QMKItemContentViewModel>>>& items) {
    std::string text;
    if (!items) {
        return text;
    }
    bool first = true;
    for (const auto& line : *items) {
        // Tracks the first row with a flag, not by testing for empty text. Rows ("A", "1") and
        // null give "A:1\r\n:", with no trailing break.
        if (!first) {
            text += "\r\n";
        }
        first = false;
        if (line) {
            text += line->item().value_or("");
            text += ':';
            text += line->content().value_or("");
        } else {
            text += ':';
        }
    }
    return text;
}

} // namespace qmk::ui

// The preview's image item with its tool-tip text.
#pragma once

#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {

class QMKPreviewImageDrawViewModel : public QMKPreviewImageDrawViewModelBase {
public:
    // The slot's tool tip: the lines asked afresh of the presentation model
    // (the ones held last when it is gone), joined by tooltipStringForItems.
    std::string displayItemsString();

    // "item:content" per line, lines joined by CR LF, nothing at the end; an
    // empty text of a line stays empty; "" for no lines.
    static std::string tooltipStringForItems(
        const std::optional<std::vector<std::shared_ptr<QMKItemContentViewModel>>>& items);
};

} // namespace qmk::ui

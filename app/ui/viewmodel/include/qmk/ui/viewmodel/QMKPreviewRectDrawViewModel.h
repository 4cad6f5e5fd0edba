// The preview's rectangle item with its tool-tip text.
#pragma once

#include "qmk/ui/viewmodel/QMKPreviewRectDrawViewModelBase.h"

#include <string>

namespace qmk::ui {

class QMKPreviewRectDrawViewModel : public QMKPreviewRectDrawViewModelBase {
public:
    // The lines asked afresh (the ones held last when the presentation model
    // is gone), joined as the image items join theirs.
    std::string displayItemsString();
};

} // namespace qmk::ui

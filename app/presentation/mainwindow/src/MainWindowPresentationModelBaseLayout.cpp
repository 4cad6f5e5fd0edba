// The main window's binding to the layout document: the layout it follows,
// and the layout setting, the current layout and its current page it reads
// from it.

#include "qmk/presentation/mainwindow/MainWindowPresentationModelBase.h"

#include "qmk/layout/Layout.h"
#include "qmk/presentation/framework/Observing.h"

namespace qmk::view_model {

void MainWindowPresentationModelBase::followLayout() {
    Observing::follow(layout_, model_ ? model_->getLayout() : nullptr, this);
    readLayout();
}

void MainWindowPresentationModelBase::readLayout() {
    const auto layout = layout_.lock();
    Observing::follow(layoutSetting_, layout ? layout->getSetting() : nullptr, this);
    Observing::follow(currentLayoutInfo_, layout ? layout->getCurrentLayoutInfo() : nullptr, this);
    const auto info = currentLayoutInfo_.lock();
    Observing::follow(currentLayoutPageInfo_, info ? info->getCurrentLayoutPageInfo() : nullptr,
                      this);
}

} // namespace qmk::view_model

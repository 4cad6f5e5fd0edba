// The main window's binding to the layout document: the layout it follows,
// the layout setting, the current layout and its current page it reads from
// it, and its answers to their changes.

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

bool MainWindowPresentationModelBase::receiveLayoutChange(model::PropertyId id) {
    if (id == model::pid::MainModel_Layout) {
        if (model_) {
            followLayout();
            announce(model::pid::MainWindowPresentationModel_LayoutSetting);
            announce(model::pid::MainWindowPresentationModel_CurrentLayoutPageInfo);
            announce(model::pid::MainWindowPresentationModel_CurrentLayoutInfo);
            onCurrentLayoutInfoChanged();
            announce(model::pid::MainWindowPresentationModel_Layout);
        }
        return true;
    }
    if (id == model::pid::Layout_CurrentLayoutInfo ||
        id == model::pid::LayoutInfo_CurrentLayoutPageInfo || id == model::pid::Layout_Setting) {
        if (layout_.lock()) {
            readLayout();
            if (id == model::pid::Layout_Setting) {
                announce(model::pid::MainWindowPresentationModel_LayoutSetting);
            } else {
                announce(model::pid::MainWindowPresentationModel_CurrentLayoutPageInfo);
                if (id == model::pid::Layout_CurrentLayoutInfo) {
                    announce(model::pid::MainWindowPresentationModel_CurrentLayoutInfo);
                    onCurrentLayoutInfoChanged();
                }
            }
        }
        return true;
    }
    return false;
}

} // namespace qmk::view_model

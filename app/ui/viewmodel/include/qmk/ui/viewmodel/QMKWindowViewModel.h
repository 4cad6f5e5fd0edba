// The base of every window's view model: the window controller reports the
// window's life through it, and each call reaches the window presentation
// model of the same name. Without a presentation model nothing happens and
// windowClosing answers false, so the window may close.
#pragma once

#include "qmk/ui/viewmodel/QMKVisualViewModel.h"

#include <memory>

namespace qmk::view_model {
class WindowPresentationModel;
}

namespace qmk::ui {

class QMKWindowViewModel : public QMKVisualViewModel {
public:
    void windowLoaded();
    void windowShowedFirstTime();
    // True keeps the window open.
    bool windowClosing();
    void windowClosed();
    // The view model of the window that holds this window's parent; null when
    // there is none.
    std::shared_ptr<QMKWindowViewModel> parentWindowViewModel() const;

private:
    std::shared_ptr<view_model::WindowPresentationModel> windowPresentationModel() const;
};

} // namespace qmk::ui

// The window that shows a presentation model: that of the controller whose
// view model is the view model of the presentation model's window model.
// The platform's dialogs take it as their parent.
#pragma once

class QWidget;

namespace qmk::view_model {
class VisualPresentationModel;
}

namespace qmk::ui {

class PresentationModelUtils {
public:
    // Null for a null presentation model or when a link is missing.
    static QWidget* getWindow(view_model::VisualPresentationModel* presentationModel);
};

} // namespace qmk::ui

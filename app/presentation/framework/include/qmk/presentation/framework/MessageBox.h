// The one entry point for message boxes. The box itself is the user
// interface's, installed among the platform services (qmk/common/IMessageBox.h);
// until one is installed, nothing is shown and the answer is None.
#pragma once

#include "qmk/common/IMessageBox.h"

#include <string>

namespace qmk::view_model {

class VisualPresentationModel;

class MessageBox {
public:
    using Button = common::MessageBoxButton;
    using Image = common::MessageBoxImage;
    using Result = common::MessageBoxResult;

    // The installed box's answer, every argument passed on unchanged; None
    // without one. The default result names the button that answers Return.
    static Result show(VisualPresentationModel* parent, const char* text, const char* caption,
                       Button buttons, Image image, Result defaultResult);
    static Result show(VisualPresentationModel* parent, const std::string& text,
                       const std::string& caption, Button buttons, Image image,
                       Result defaultResult);
};

} // namespace qmk::view_model

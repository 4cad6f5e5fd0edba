// The platform's message box, as the presentation models need it: a text
// with a set of buttons, answered by the button the user chose. The user
// interface installs it among the platform services; presentation models
// reach it only through qmk::view_model::MessageBox. Main thread only; the
// box is modal and show returns when it has closed.
#pragma once

#include <cstdint>

namespace qmk::view_model {
class VisualPresentationModel;
} // namespace qmk::view_model

namespace qmk::common {

// The buttons offered, in order.
enum class MessageBoxButton : int32_t {
    OK = 0,
    OKCancel = 1,
    YesNo = 2,
    // Yes, Cancel, No.
    YesNoCancel = 3,
    // OK and the check button; offered only through the confirm window.
    OKCheck = 4,
};

enum class MessageBoxImage : int32_t {
    None = 0,
    Error = 1,
    Warning = 2,
    Information = 3,
};

enum class MessageBoxResult : int32_t {
    // Nothing was shown.
    None = 0,
    OK = 1,
    // Cancel chosen, or the box was left another way.
    Cancel = 2,
    Yes = 3,
    No = 4,
    // The check button of the confirm window.
    Check = 5,
};

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    // The parent names the window the box belongs to (may be null); text and
    // caption are UTF-8 (the text may be null). The default result names the
    // button that answers the Return key.
    virtual MessageBoxResult show(view_model::VisualPresentationModel* parent, const char* text,
                                  const char* caption, MessageBoxButton buttons,
                                  MessageBoxImage image, MessageBoxResult defaultResult) = 0;
};

} // namespace qmk::common

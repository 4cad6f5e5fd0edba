// Keeps a presentation model's exception from crossing a Qt event handler,
// where it would end the program and the user's unsaved work: the action
// runs inside a catch, and what it lets out is shown to the user as the
// general error message ("IDS_MESSAGE_ERR_ERROR_OCCURRED") on the window of
// the view model's presentation model, and written to standard error.
// Every binding write and every control's action goes through it.
// Main thread only.
#pragma once

#include <functional>

namespace qmk::ui {

class QMKObjectViewModel;

class PresentationErrorGuard {
public:
    // True when the action returned; false when it threw (the message has
    // been shown). The context may be null (the message then has no parent).
    static bool run(const QMKObjectViewModel* context, const std::function<void()>& action);
    // The result whose message is shown.
    static int shownResult();
};

} // namespace qmk::ui

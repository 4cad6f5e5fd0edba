// The single owner of the application's modal confirm window. Code that has
// no window of its own (above all the result-message action) reaches it
// through getInstance and asks with show, which fills a new confirm window,
// lets the user interface run it modally (the user interface follows the
// ConfirmWindow property and runs the window inside its callback) and
// returns the pressed button.
//
// The application presentation model creates the one handler and owns it;
// the process-wide instance refers to it without owning it while it exists.
// Main thread only.
#pragma once

#include "qmk/presentation/framework/ConfirmToApplyRegisteredLayoutOption.h"
#include "qmk/presentation/framework/ConfirmWindowHandlerPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class ConfirmWindowHandlerPresentationModel : public ConfirmWindowHandlerPresentationModelBase {
public:
    ConfirmWindowHandlerPresentationModel();
    ~ConfirmWindowHandlerPresentationModel() override;

    // The new handler becomes the process-wide instance before the
    // constructed callback and initialize() run.
    static std::shared_ptr<ConfirmWindowHandlerPresentationModel> create();
    // Null while no handler exists.
    static ConfirmWindowHandlerPresentationModel* getInstance();

    // Asks one question and returns 1 when the first button was clicked,
    // otherwise 2 (the second button, or the window left another way). The
    // second button is shown only with a title; defaultButton 1 or 2 makes
    // that button the default (any other value none); cancelButton 2 makes
    // the second button the cancel button. The check box's state comes back
    // in checked, and with an option the radio pair is shown and its two
    // selections come back in it.
    int show(VisualPresentationModel* parent, const std::string& text, const std::string& title,
             const std::string& firstButtonTitle, const std::string& secondButtonTitle,
             const std::string& checkboxText, int defaultButton, int cancelButton,
             bool checkboxVisible, bool& checked, ConfirmToApplyRegisteredLayoutOption* option);
};

} // namespace qmk::view_model

// The message box and the open and save dialogs on Qt, application-modal,
// for the user interface to install among the platform services. Button
// titles are the resource manager's texts of "IDS_ANY_OK", "IDS_ANY_CANCEL",
// "IDS_ANY_YES" and "IDS_ANY_NO". Main thread only.
#pragma once

#include "qmk/common/IFileDialog.h"
#include "qmk/common/IMessageBox.h"

#include <functional>

class QDialog;

namespace qmk::platform {

// Runs a prepared dialog and gives its answer (QDialog::exec by default;
// tests answer for the user).
using DialogRunner = std::function<int(QDialog&)>;

class QtMessageBox : public common::IMessageBox {
public:
    explicit QtMessageBox(DialogRunner run = {});

    // Only the text is shown (a null text leaves it empty), in a box titled
    // with the program's name; the parent and the caption are not used. Error and Warning show a
    // critical box, Information an informational one, anything else a warning. OK, OKCancel, YesNo
    // and YesNoCancel offer their buttons in that order (Yes, Cancel, No for the last); any other
    // set a single OK. In the three sets with a choice, the button of the default result takes
    // Return and otherwise Cancel takes Escape (YesNo has no Escape). A box left without a button
    // answers Cancel, No, Cancel and OK for those sets.
    common::MessageBoxResult show(view_model::VisualPresentationModel* parent, const char* text,
                                  const char* caption, common::MessageBoxButton buttons,
                                  common::MessageBoxImage image,
                                  common::MessageBoxResult defaultResult) override;

private:
    DialogRunner run_;
};

class QtFileDialog : public common::IFileDialog {
public:
    explicit QtFileDialog(DialogRunner run = {});

    // Files of the filter's extensions, whatever their case: the list shows
    // only those, and a name of another type typed or picked is not taken
    // (the dialog stays open); the list is emptied whatever the answer. The filter index is neither
    // read nor written. Without a folder
    // ("" or null) the dialog opens where a dialog of the same extensions
    // last chose files in this run, else in the user's pictures folder, else
    // in the home folder. The list shows folders first, then names whatever
    // their case (the file model's own order: a proxy model over it would
    // lose names typed in quotes).
    bool showOpenFileDialog(view_model::VisualPresentationModel* parent,
                            std::vector<std::string>& files, const char* filter, int& filterIndex,
                            const char* folder, bool allowsMultiple) override;
    // The types offered are those of the last argument (the first of them
    // the extension a name without one gets); filter, index and folder are
    // not used. The path is left as it was unless the user confirmed. A name
    // with a double quote (the dialog's mark around several names) is
    // refused with the "IDS_MESSAGE_ERR_FILE_NAME_QUOTE" message, run as the
    // dialog is, and the dialog stays open with the name.
    bool showSaveFileDialog(view_model::VisualPresentationModel* parent, std::string& path,
                            const char* filter, int& filterIndex, const char* folder,
                            const char* defaultType) override;

private:
    DialogRunner run_;
};

} // namespace qmk::platform

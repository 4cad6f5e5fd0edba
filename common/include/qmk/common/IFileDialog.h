// The platform's open-file and save-file dialogs, as the presentation models
// need them. The user interface installs them among the platform services;
// presentation models reach them only through qmk::view_model::FileDialog.
// Main thread only; each dialog is modal.
//
// A filter is a comma-separated list of file name extensions without dots
// ("jpg,jpeg,jpe,tif,tiff"); the folder is where the dialog starts (may be
// null). Strings are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace qmk::view_model {
class VisualPresentationModel;
} // namespace qmk::view_model

namespace qmk::common {

class IFileDialog {
public:
    virtual ~IFileDialog() = default;
    // True when the user confirmed; the chosen paths are then in files.
    virtual bool showOpenFileDialog(view_model::VisualPresentationModel* parent,
                                    std::vector<std::string>& files, const char* filter,
                                    int& filterIndex, const char* folder, bool allowsMultiple) = 0;
    // True when the user confirmed; the chosen path is then in path. The
    // default type is the extension the saved file gets ("pcv").
    virtual bool showSaveFileDialog(view_model::VisualPresentationModel* parent, std::string& path,
                                    const char* filter, int& filterIndex, const char* folder,
                                    const char* defaultType) = 0;
};

} // namespace qmk::common

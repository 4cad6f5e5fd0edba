// The entry points for the open-file and save-file dialogs. The dialogs are
// the user interface's, installed among the platform services
// (qmk/common/IFileDialog.h); until they are installed nothing is shown and
// every call answers false.
//
// A filter is a comma-separated list of file name extensions without dots
// ("jpg,jpeg,jpe,tif,tiff", "icc,icm"); the folder is where the dialog
// starts. The filter index goes to the dialog as a copy: what the dialog
// does with it does not reach the caller.
#pragma once

#include <string>
#include <vector>

namespace qmk::view_model {

class VisualPresentationModel;

class FileDialog {
public:
    // Several files may be chosen; they are written into files. True when
    // the user confirmed.
    static bool showOpenFileDialog(VisualPresentationModel* parent, std::vector<std::string>& files,
                                   const std::string& filter, int filterIndex,
                                   const std::string& folder);
    // One file. True when the user confirmed; path then becomes the chosen
    // file, or stays as it was when the dialog gave none.
    static bool showOpenFileDialog(VisualPresentationModel* parent, std::string& path,
                                   const std::string& filter, int filterIndex,
                                   const std::string& folder);
    // True when the user confirmed; path then holds the chosen path. The
    // default type is the extension the file gets ("pcv").
    static bool showSaveFileDialog(VisualPresentationModel* parent, std::string& path,
                                   const std::string& filter, int filterIndex,
                                   const std::string& folder, const std::string& defaultType);
};

} // namespace qmk::view_model

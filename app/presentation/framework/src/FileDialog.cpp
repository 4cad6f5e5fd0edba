#include "qmk/presentation/framework/FileDialog.h"

#include "qmk/common/PlatformServices.h"

namespace qmk::view_model {

bool FileDialog::showOpenFileDialog(VisualPresentationModel* parent,
                                    std::vector<std::string>& files, const std::string& filter,
                                    int filterIndex, const std::string& folder) {
    const auto& dialogs = common::platformServices().fileDialog;
    if (!dialogs) {
        return false;
    }
    return dialogs->showOpenFileDialog(parent, files, filter.c_str(), filterIndex, folder.c_str(),
                                       true);
}

bool FileDialog::showOpenFileDialog(VisualPresentationModel* parent, std::string& path,
                                    const std::string& filter, int filterIndex,
                                    const std::string& folder) {
    const auto& dialogs = common::platformServices().fileDialog;
    if (!dialogs) {
        return false;
    }
    std::vector<std::string> files;
    if (!dialogs->showOpenFileDialog(parent, files, filter.c_str(), filterIndex, folder.c_str(),
                                     false)) {
        return false;
    }
    if (!files.empty()) {
        path = files.front();
    }
    return true;
}

bool FileDialog::showSaveFileDialog(VisualPresentationModel* parent, std::string& path,
                                    const std::string& filter, int filterIndex,
                                    const std::string& folder, const std::string& defaultType) {
    const auto& dialogs = common::platformServices().fileDialog;
    if (!dialogs) {
        return false;
    }
    return dialogs->showSaveFileDialog(parent, path, filter.c_str(), filterIndex, folder.c_str(),
                                       defaultType.c_str());
}

} // namespace qmk::view_model

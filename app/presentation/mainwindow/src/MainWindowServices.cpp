/*
 * Small helpers that the main window's collaborators share. Some fetch a service from the mediator
 * and cope with a null one, so callers need not test it first. The others tell the user about
 * stored data that could not be used: what the favourites, print history and layouts report is
 * gathered into one text and shown in a single message box, and a chosen monitor profile is
 * checked when its file is present.
 */
#include "MainWindowServices.h"

#include "qmk/common/Environment.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/core/favorite/FavoriteDoor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/framework/MessageBox.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/IPrintHistoryAccessor.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model {

namespace {

// The names joined as a list of the user's language ("a; b; c").
std::string joinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) {
        // The delimiter is a resource text that takes the name as its argument, so the language
        // decides how the two are joined. Of 3 names, the first two go through it and get a space
        // after them, and the last is added bare. An empty list gives an empty string.
        joined += i + 1 < names.size()
                      ? model::ResourceManager::getString("IDS_ANY_DELIMITER", {names[i]}) + " "
                      : names[i];
    }
    return joined;
}

// The file names of kept-aside copies, for the user to look for.
std::vector<std::string> fileNamesOf(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const auto& path : paths) {
        // Only the last part of the path is shown: "lists/kept/a.dat" becomes "a.dat".
        names.push_back(std::filesystem::path(path).filename().string());
    }
    return names;
}

// One message naming the favourites and the print history's entries, and
// their lists, that could not be read and were kept aside; nothing when
// there are none.
void showUnreadableUserData(VisualPresentationModel* parent,
                            const model::UnreadableFavorites& favorites,
                            const model::UnreadablePrintHistory& history,
                            const std::pair<bool, std::vector<std::string>>& layouts) {
    // Collects up to six lines, and its being empty doubles as the sign that there is nothing to
    // tell.
    std::string text;
    // Adds one line for a list that has names and nothing for an empty one. The line break goes in
    // front of a line and only when text already holds one, so two reported lists give one break
    // between them and none at the ends.
    const auto addLine = [&text](const char* key, const std::vector<std::string>& names) {
        if (!names.empty()) {
            text += (text.empty() ? "" : "\n") +
                    model::ResourceManager::getString(key, {joinedNames(names)});
        }
    };
    addLine("IDS_MESSAGE_WARNING_FAVORITE_UNREADABLE", favorites.names);
    addLine("IDS_MESSAGE_WARNING_FAVORITE_LIST_UNREADABLE", fileNamesOf(favorites.keptListPaths));
    addLine("IDS_MESSAGE_WARNING_PRINTHISTORY_UNREADABLE", history.entryNames);
    addLine("IDS_MESSAGE_WARNING_PRINTHISTORY_LIST_UNREADABLE",
            fileNamesOf(history.keptIndexPaths));
    // This case is a flag without names, so it cannot go through addLine, which skips an empty
    // list; the break rule is repeated here.
    if (layouts.first) {
        text += (text.empty() ? "" : "\n") +
                model::ResourceManager::getString(
                    "IDS_MESSAGE_WARNING_REGISTERED_LAYOUT_LIST_UNREADABLE");
    }
    addLine("IDS_MESSAGE_WARNING_REGISTERED_LAYOUT_UNREADABLE", layouts.second);
    if (!text.empty()) {
        MessageBox::show(parent, text, std::string(), MessageBox::Button::OK,
                         MessageBox::Image::None, MessageBox::Result::None);
    }
}

} // namespace

void clearUndoHistory(const std::shared_ptr<model::MainMediator>& mediator) {
    // A null mediator and a null service end alike, with nothing done, so this can be called
    // before the application's services exist.
    if (const auto history = mediator ? door::operationHistoryService(*mediator) : nullptr) {
        history->clearAllHistories();
    }
}

std::unique_ptr<application_service::FavoriteAreaOperationService>
favoriteAreaOperations(const std::shared_ptr<model::MainMediator>& mediator) {
    // The caller owns the returned object and has to test it for null before use. It lasts as long
    // as the caller's pointer, so it must be kept until the operation has returned.
    return mediator ? door::favoriteAreaOperationService(*mediator) : nullptr;
}

model::TypeID typeIdOf(const std::shared_ptr<TypeInfoPresentationModel>& type) {
    return type ? type->getTypeID() : model::kCategoryStandard;
}

// Tells what the main model's user data kept aside since it was last told.
void tellUnreadableUserData(VisualPresentationModel* parent,
                            const std::shared_ptr<model::MainModel>& mainModel) {
    if (!mainModel) {
        return;
    }
    const auto favorite = mainModel->getFavorite();
    const model::IPrintHistoryAccessor* history = mainModel->getPrintHistoryAccessor();
    const model::ILayoutAccessor* layout = mainModel->getLayoutAccessor();
    // An absent source is replaced by a default value: for the layouts that is a pair of false and
    // an empty list, which adds no line. The reports are taken before the message box opens, so
    // they no longer wait in the model while the user reads it.
    showUnreadableUserData(
        parent, favorite ? favorite->takeUnreadableFavorites() : model::UnreadableFavorites(),
        history ? history->takeUnreadablePrintHistory() : model::UnreadablePrintHistory(),
        layout ? layout->takeUnreadableRegisteredLayouts()
               : std::pair<bool, std::vector<std::string>>());
}

void tellUnusableMonitorProfile(VisualPresentationModel* parent,
                                const std::shared_ptr<model::MainModel>& mainModel) {
    const auto settings = mainModel ? mainModel->getOtherSettingData() : nullptr;
    if (!settings) {
        return;
    }
    // The matching method and the profile path are both kept per host, so the same host value has
    // to be used for the two queries.
    const model::PluginAppType host = model::Environment::pluginAppType();
    if (settings->currentMatchingType(host) != model::DisplayColorMatchingType::MonitorProfile) {
        return;
    }
    const std::string path = settings->selectMonitorProfilePath(host);
    // An empty path and a file that is gone are passed over quietly; only a file that exists is
    // opened to the check.
    if (!path.empty() && common::FileSystemUtils::isFileExist(path)) {
        // Called for the message it can show over parent; its result is not used, and the setting
        // stays as it is.
        OtherSettingsInfoPresentationModel::isUsableMonitorProfile(parent, path);
    }
}

} // namespace qmk::view_model

// The favourite commands, done by the favourite editor.
#include "qmk/printsettings/PrintSettingFavoriteCommands.h"

#include "qmk/printsettings/PrintSettingCommandScope.h"
#include "qmk/printsettings/PrintSettingFavoriteEditor.h"

namespace qmk::model {

// Offers the favourite editor's work as commands. Writing a favourite and checking one are const
// and run without a scope; applying one, the steps before and after it, and the return to defaults
// each open their own command scope on the host.
MQTResult PrintSettingFavoriteCommands::serializeFavorite(favorite::PrintSettingData& data) const {
    return favorites_.serializeFavorite(data);
}

bool PrintSettingFavoriteCommands::canDeserializeFavorite(
    bool relationFavorite, int32_t printerIndex, const favorite::ColorModeData& colorMode,
    const favorite::PrintSettingData& data) const {
    return favorites_.canDeserializeFavorite(relationFavorite, printerIndex, colorMode, data);
}

// Calls neither preDeserializeFavorite nor postDeserializeFavorite; a caller that needs the layout
// modes prepared and updated has to call those around it.
MQTResult
PrintSettingFavoriteCommands::deserializeFavorite(bool relationFavorite,
                                                  const favorite::ColorModeData& colorMode,
                                                  const favorite::PrintSettingData& data) {
    PrintSettingCommandScope scope(host_);
    return favorites_.deserializeFavorite(relationFavorite, colorMode, data);
}

void PrintSettingFavoriteCommands::preDeserializeFavorite() {
    PrintSettingCommandScope scope(host_);
    favorites_.preDeserializeFavorite();
}

void PrintSettingFavoriteCommands::postDeserializeFavorite() {
    PrintSettingCommandScope scope(host_);
    favorites_.postDeserializeFavorite();
}

// False means that there is no manager or that the manager's own reset returned false.
bool PrintSettingFavoriteCommands::initializeToDefault() {
    PrintSettingCommandScope scope(host_);
    return favorites_.initializeToDefault();
}

} // namespace qmk::model

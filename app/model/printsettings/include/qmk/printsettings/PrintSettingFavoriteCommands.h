// The print settings in favourites and the print history, and the return to
// the printer's defaults; done by its PrintSettingFavoriteEditor.
#pragma once

#include "qmk/printsettings/PrintSettingCommandHost.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>

namespace qmk::model {

namespace favorite {
struct ColorModeData;
struct PrintSettingData;
} // namespace favorite

class PrintSettingFavoriteEditor;

class PrintSettingFavoriteCommands {
public:
    // Both outlive the commands; the editor may be built after them.
    PrintSettingFavoriteCommands(IPrintSettingCommandHost& host,
                                 PrintSettingFavoriteEditor& favorites)
        : host_(host)
        , favorites_(favorites) {}

    MQTResult serializeFavorite(favorite::PrintSettingData& data) const;
    bool canDeserializeFavorite(bool relationFavorite, int32_t printerIndex,
                                const favorite::ColorModeData& colorMode,
                                const favorite::PrintSettingData& data) const;
    MQTResult deserializeFavorite(bool relationFavorite, const favorite::ColorModeData& colorMode,
                                  const favorite::PrintSettingData& data);
    void preDeserializeFavorite();
    void postDeserializeFavorite();
    bool initializeToDefault();

private:
    IPrintSettingCommandHost& host_;
    PrintSettingFavoriteEditor& favorites_;
};

} // namespace qmk::model

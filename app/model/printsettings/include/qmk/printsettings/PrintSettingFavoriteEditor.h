// The print settings in favourites and the print history: the record the
// model writes, whether a record can be applied to the printer, and the
// applying itself (the manager sets the printer library; the editor prepares,
// checks the paper size that results and gives the result codes), and the
// return to the printer's defaults.
#pragma once

#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>

namespace qmk::model {

namespace favorite {
struct ColorModeData;
struct PaperSizeDataData;
struct PrintSettingData;
} // namespace favorite

class PrintSettingDerivedStateEditor;
class PrintSettingLayoutModeEditor;
class PrintSettingPaperSourceEditor;

class PrintSettingFavoriteEditor {
public:
    // All outlive the editor.
    PrintSettingFavoriteEditor(PrintSettingContext& context,
                               const PrintSettingPaperSourceEditor& paperSources,
                               PrintSettingLayoutModeEditor& layoutModes,
                               PrintSettingDerivedStateEditor& derivedStates)
        : context_(context)
        , paperSources_(paperSources)
        , layoutModes_(layoutModes)
        , derivedStates_(derivedStates) {}

    // Fills the groups whose source exists; the others keep their values.
    // Always 0.
    MQTResult serializeFavorite(favorite::PrintSettingData& data) const;
    // False without a manager.
    bool canDeserializeFavorite(bool relationFavorite, int32_t printerIndex,
                                const favorite::ColorModeData& colorMode,
                                const favorite::PrintSettingData& data) const;
    // 10 when it cannot be applied; 11 when applied with the printer's
    // default paper in place of one it cannot give as stored; else the
    // manager's result.
    MQTResult deserializeFavorite(bool relationFavorite, const favorite::ColorModeData& colorMode,
                                  const favorite::PrintSettingData& data);
    void preDeserializeFavorite();
    void postDeserializeFavorite();
    // The printer's defaults, with the fit-roll mode of the category; false
    // without a manager.
    bool initializeToDefault();

private:
    bool currentPaperMatches(const favorite::PaperSizeDataData& stored) const;

    PrintSettingContext& context_;
    const PrintSettingPaperSourceEditor& paperSources_;
    PrintSettingLayoutModeEditor& layoutModes_;
    PrintSettingDerivedStateEditor& derivedStates_;
};

} // namespace qmk::model

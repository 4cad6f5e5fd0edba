// The main mediator's colour side: the colour mode, the printer profile, the
// tone-curve channel, the HRP and LRP processing and the per-image
// corrections, each as one model operation after which the undo history is
// emptied; loading and resetting the tone curves with the tone-curve watch
// paused, so that the curves' change is reported once at the end.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/core/document/MediatorContext.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>

namespace qmk::model {

class ColorMode;
class CorrectionImageSetting;
class MediatorImageOperations;
class ModelRelationUpdater;
class ToneCurveWatch;

class MediatorColorOperations {
public:
    // None is owned.
    MediatorColorOperations(MediatorContext& context, ModelRelationUpdater& updater,
                            ToneCurveWatch& watch, MediatorImageOperations& images)
        : context_(context)
        , updater_(updater)
        , watch_(watch)
        , images_(images) {}

    // Nothing but the history's emptying when the colour management keeps
    // its mode; otherwise the print setting follows, then the matching
    // methods and the main images.
    void changeCurrentColorMode(const std::shared_ptr<ColorMode>& mode);
    void changeCurrentProfileIndex(int32_t index);
    void changeCurrentToneCurveChannelID(ToneCurveChannelID channel);
    // The follow-up refreshes the thumbnails, times the preview's rebuild
    // and makes the favourite custom.
    void updateIsHRP(bool hrp, bool lrp);
    void updateCorrectionData(const std::shared_ptr<CorrectionImageSetting>& setting);
    // The corrections' answer unchanged; the preview and the favourite
    // follow once, only when curves changed.
    MQTResult loadFromToneCurveFile(const std::string& path);
    // 0, or 9 when the file cannot be written; the undo history stays.
    static MQTResult saveToToneCurveFile(const MediatorContext& context, const std::string& path);
    void resetToneCurves();
    void updateMatchingMethodsOfColorManagement();
    void updatePrinterProfilesOfColorManagement();

private:
    // The operation with the watch paused, then the curves' change reported
    // once.
    MQTResult withToneCurveWatchPaused(const ModelOperation& operation);

    MediatorContext& context_;
    ModelRelationUpdater& updater_;
    ToneCurveWatch& watch_;
    MediatorImageOperations& images_;
};

} // namespace qmk::model

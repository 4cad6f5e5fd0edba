// Runs every change of the model layer as one tracked model operation and,
// at the end of the outermost one, the follow-ups that the changed models
// select: in ascending order, merging those the follow-ups select in turn,
// at most 38 to an update. Works over the mediator's context record.
#pragma once

#include "qmk/common/ModelTypeId.h"
#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/core/document/MediatorContext.h"

#include <memory>

namespace qmk::service {
class LayoutUpdateService;
}

namespace qmk::model {

class ModelStatusManager;

class ModelRelationUpdater : public IModelRelationManager {
public:
    static constexpr int kMaxFollowUpsPerUpdate = 38;

    explicit ModelRelationUpdater(MediatorContext& context)
        : context_(context) {}
    ~ModelRelationUpdater() override = default;

    MQTResult operateModel(const ModelOperation& operation) override;
    // The two halves of operateModel for callers that bracket their own
    // work; the outermost stop runs the update and answers true.
    void startObserving();
    bool stopObserving();

    void updateAllModelRelation();
    // What the recorded changes select; a type without changed properties
    // selects nothing.
    static MediatorFunctionSet determineFunctionsToDo(const ModelStatusManager& manager);
    // One follow-up; a follow-up whose model, service or condition is
    // missing does nothing. The layout follow-ups of one update share one
    // layout update service: the first fetches it into the slot.
    virtual void invokeFunction(MediatorFunction function,
                                std::unique_ptr<service::LayoutUpdateService>& layoutService);

    // ---- the follow-ups that are usable on their own
    // The print setting after a change of the layout category (one model
    // operation; leaving gallery wrap also turns borderless printing off,
    // relays the layout out and, in nesting, arranges the slots) or of the
    // printer (back to its defaults in the current colour mode); any other
    // model changes nothing.
    void updatePrintSettingOnModelRelation(ModelTypeId type);
    void updateColorManagementOnModelRelation();
    void updateCorrectionSettingOnModelRelation(ModelTypeId type);
    void updateFavoriteOnModelRelation();
    void updateThumbnailOnModelRelation(bool flag);
    void updateOtherSettingOnModelRelation();
    // The delegate is not asked: the text settings always follow the layout.
    void updateTextSettingManagerOnModelRelation();
    void updateCrpOnModelRelation();
    void updatePreviewOnModelRelation();
    void updateCanPrint();

private:
    void updateLayoutOnModelRelation(ModelTypeId type,
                                     std::unique_ptr<service::LayoutUpdateService>& layoutService);
    void updateGalleryWrapOnModelRelation(ModelTypeId type);
    void applyNestingRollPaperSize();
    void updateLayoutByFitRollPaperSize();

    MediatorContext& context_;
};

} // namespace qmk::model

// Runs every change of the model layer as one tracked model operation and,
// at the end of the outermost one, the follow-ups that the changed models
// select: in ascending order, merging those the follow-ups select in turn,
// at most 38 to an update. Works over the mediator's context record.
#pragma once

#include "qmk/common/ModelTypeId.h"
#include "qmk/mediator/IModelRelationManager.h"
#include "qmk/mediator/MediatorContext.h"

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
    // missing does nothing.
    virtual void invokeFunction(MediatorFunction function);

    // ---- the follow-ups that are usable on their own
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
    MediatorContext& context_;
};

} // namespace qmk::model

// A relation updater that records every follow-up it runs, with models that
// the tests change under any model type, over a context record of its own.
#pragma once

#include "qmk/common/ModelStatusManager.h"
#include "qmk/core/document/MediatorContext.h"
#include "qmk/core/document/ModelRelationUpdater.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qmk::modeltest {

// A model that announces whatever property the test names.
class TrackedModel : public model::Observable {
public:
    void change(int32_t property) {
        notifyPropertyChanged(model::PropertyId{property}, this, nullptr);
    }
};

class RecordingRelationUpdater : public model::ModelRelationUpdater {
public:
    explicit RecordingRelationUpdater(model::MediatorContext& context)
        : ModelRelationUpdater(context) {}

    void invokeFunction(model::MediatorFunction function,
                        std::unique_ptr<service::LayoutUpdateService>& layoutService) override {
        ran.push_back(static_cast<int>(function));
        if (const auto effect = effects.find(function); effect != effects.end()) {
            effect->second();
        }
        ModelRelationUpdater::invokeFunction(function, layoutService);
    }

    std::vector<int> ran;
    // What a follow-up does besides its own work.
    std::map<model::MediatorFunction, std::function<void()>> effects;
};

// A context with a change tracker and one tracked model per model type.
struct TrackedModels {
    TrackedModels() {
        context.statusManager = std::make_shared<model::ModelStatusManager>();
        for (auto type = begin(model::ModelTypeId{}); type != end(model::ModelTypeId{}); ++type) {
            models[type].registerToStatusManager(type, context.statusManager.get());
        }
    }
    TrackedModel& of(model::ModelTypeId type) { return models[type]; }

    model::MediatorContext context;
    std::map<model::ModelTypeId, TrackedModel> models;
};

} // namespace qmk::modeltest

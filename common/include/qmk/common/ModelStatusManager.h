// Change tracking: which kinds of model, and which of their properties,
// changed during one tracked operation.
#pragma once

#include "qmk/common/IModelStatusManager.h"
#include "qmk/common/Observable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace qmk::model {

// Observes every model registered under one type and records the properties
// they announce while observing.
class ModelStatusObserver : public Observer {
public:
    explicit ModelStatusObserver(ModelTypeId type)
        : type_(type) {}
    ModelStatusObserver(ModelTypeId type, Observable* model);
    ~ModelStatusObserver() override;

    ModelTypeId modelTypeId() const { return type_; }
    void addModel(Observable* model);
    void removeModel(Observable* model);
    // Makes every model forget the manager, without hooks (manager destruction).
    void unregisterModels(IModelStatusManager* manager);
    const std::unordered_set<Observable*>& models() const { return models_; }

    void startObserving() { observing_ = true; }
    void stopObserving() { observing_ = false; }
    bool isObserving() const { return observing_; }
    bool isModified() const { return !modified_.empty(); }
    const std::unordered_set<PropertyId>& modifiedProperties() const { return modified_; }
    void resetStatus() { modified_.clear(); }
    void addExcludedProperty(PropertyId id) { excluded_.insert(id); }

    void recieveObservableDied(Observable* source) override;
    void recievePropertyChanged(PropertyId id, Observable* source, Observer* originator) override;

private:
    bool observing_ = false;
    ModelTypeId type_;
    std::unordered_set<PropertyId> modified_;
    std::unordered_set<PropertyId> excluded_;
    std::unordered_set<Observable*> models_;
};

class ModelStatusManager : public IModelStatusManager {
public:
    ModelStatusManager() = default;
    ModelStatusManager(const ModelStatusManager&) = delete;
    ModelStatusManager& operator=(const ModelStatusManager&) = delete;
    ~ModelStatusManager() override;

    bool registerModel(ModelTypeId type, Observable* model) override;
    void unregisterModel(ModelTypeId type, Observable* model) override;
    // Only once the type has an observer (after its first model registered).
    void addExcludedProperty(ModelTypeId type, PropertyId id) override;

    ModelStatusObserver* getModelObserver(ModelTypeId type);
    const ModelStatusObserver* getModelObserver(ModelTypeId type) const;

    // Nests: only the outermost start clears the records and switches recording
    // on; only the stop that ends it switches recording off and answers true.
    void startObserving();
    bool stopObserving();
    bool isObserving() const { return observing_.load() > 0; }

    bool isModified() const;
    bool isModified(ModelTypeId type) const;
    // Calls f for every type that has an observer, empty sets included.
    void iterateModifiedModelTypeIds(
        const std::function<void(ModelTypeId, const std::unordered_set<PropertyId>&)>& f) const;
    void resetAllStatus();
    void clearAllModelObservers();

private:
    std::atomic<int32_t> observing_{0};
    std::unordered_map<ModelTypeId, std::shared_ptr<ModelStatusObserver>> observers_;
    // Every model that holds this manager in its set, whatever its type and
    // whether or not an observer still tracks it; told when the manager dies.
    std::unordered_set<Observable*> registered_;
};

} // namespace qmk::model

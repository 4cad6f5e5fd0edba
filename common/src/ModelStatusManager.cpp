// Change tracking of the models.
#include "qmk/common/ModelStatusManager.h"

#include <vector>

namespace qmk::model {

ModelStatusObserver::ModelStatusObserver(ModelTypeId type, Observable* model)
    : type_(type) {
    addModel(model);
}

ModelStatusObserver::~ModelStatusObserver() = default;

void ModelStatusObserver::addModel(Observable* model) {
    if (model == nullptr || models_.contains(model)) {
        return;
    }
    models_.insert(model);
    model->addObserver(this);
}

void ModelStatusObserver::removeModel(Observable* model) {
    if (models_.erase(model) > 0) {
        model->removeObserver(this);
    }
}

void ModelStatusObserver::unregisterModels(IModelStatusManager* manager) {
    for (Observable* model : models_) {
        model->forceRemoveStatusManager(manager);
    }
}

// A model destroyed while registered must not stay in the set: the manager
// would later reach it through unregisterModels.
void ModelStatusObserver::recieveObservableDied(Observable* source) {
    models_.erase(source);
}

void ModelStatusObserver::recievePropertyChanged(PropertyId id, Observable*, Observer*) {
    if (observing_ && !excluded_.contains(id)) {
        modified_.insert(id);
    }
}

ModelStatusManager::~ModelStatusManager() {
    for (auto& [type, observer] : observers_) {
        observer->unregisterModels(this);
    }
    // Models whose observer was cleared still hold this manager.
    for (Observable* model : registered_) {
        model->forceRemoveStatusManager(this);
    }
}

bool ModelStatusManager::registerModel(ModelTypeId type, Observable* model) {
    if (type == ModelTypeId::None) {
        return false;
    }
    if (model != nullptr) {
        registered_.insert(model);
    }
    if (auto it = observers_.find(type); it != observers_.end()) {
        it->second->addModel(model);
        return true;
    }
    observers_.emplace(type, std::make_shared<ModelStatusObserver>(type, model));
    return true;
}

void ModelStatusManager::unregisterModel(ModelTypeId type, Observable* model) {
    registered_.erase(model);
    if (auto it = observers_.find(type); it != observers_.end()) {
        it->second->removeModel(model);
    }
}

void ModelStatusManager::addExcludedProperty(ModelTypeId type, PropertyId id) {
    if (auto it = observers_.find(type); it != observers_.end()) {
        it->second->addExcludedProperty(id);
    }
}

ModelStatusObserver* ModelStatusManager::getModelObserver(ModelTypeId type) {
    auto it = observers_.find(type);
    return it == observers_.end() ? nullptr : it->second.get();
}

const ModelStatusObserver* ModelStatusManager::getModelObserver(ModelTypeId type) const {
    auto it = observers_.find(type);
    return it == observers_.end() ? nullptr : it->second.get();
}

void ModelStatusManager::startObserving() {
    if (observing_.fetch_add(1) == 0) {
        for (auto& [type, observer] : observers_) {
            observer->resetStatus();
            observer->startObserving();
        }
    }
}

bool ModelStatusManager::stopObserving() {
    int32_t current = observing_.load();
    do {
        if (current <= 0) {
            return false;
        }
    } while (!observing_.compare_exchange_weak(current, current - 1));
    if (current - 1 > 0) {
        return false;
    }
    for (auto& [type, observer] : observers_) {
        observer->stopObserving();
    }
    return true;
}

bool ModelStatusManager::isModified() const {
    for (const auto& [type, observer] : observers_) {
        if (observer->isModified()) {
            return true;
        }
    }
    return false;
}

bool ModelStatusManager::isModified(ModelTypeId type) const {
    const ModelStatusObserver* observer = getModelObserver(type);
    return observer != nullptr && observer->isModified();
}

void ModelStatusManager::iterateModifiedModelTypeIds(
    const std::function<void(ModelTypeId, const std::unordered_set<PropertyId>&)>& f) const {
    for (const auto& [type, observer] : observers_) {
        f(type, observer->modifiedProperties());
    }
}

void ModelStatusManager::resetAllStatus() {
    for (auto& [type, observer] : observers_) {
        observer->resetStatus();
    }
}

void ModelStatusManager::clearAllModelObservers() {
    observers_.clear();
}

} // namespace qmk::model

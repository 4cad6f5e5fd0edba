// The registry of one presentation-model class: at most one presentation
// model per living model object. It owns the presentation models it made and
// drops each when its model object dies; it observes every model object it
// has an entry for only to learn of that death.
//
// One manager per class pair, made on first use in the presentation model's
// generated source. Main thread only.
#pragma once

#include "qmk/common/Observable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace qmk::model {

template <class PM, class Model> class ObserverManager : public Observer {
public:
    ObserverManager() = default;
    ObserverManager(const ObserverManager&) = delete;
    ObserverManager& operator=(const ObserverManager&) = delete;

    // The one presentation model of the model object: empty for an empty
    // pointer; made by PM::create() and bound with setModel on first request.
    // It lives at least as long as the model object.
    std::shared_ptr<PM> convert(const std::shared_ptr<Model>& model) {
        lingering_.clear();
        if (!model) {
            return nullptr;
        }
        Observable* key = model.get();
        auto it = entries_.find(key);
        if (it != entries_.end()) {
            return it->second;
        }
        auto pm = PM::create();
        pm->setModel(model);
        entries_.emplace(key, pm);
        model->addObserver(this);
        return pm;
    }

    // The presentation model's model object; empty for an empty pointer.
    std::shared_ptr<Model> convert(const std::shared_ptr<PM>& pm) {
        return pm ? pm->getModel() : nullptr;
    }

    // Element by element, same length and order; empty elements stay empty.
    std::vector<std::shared_ptr<PM>> convert(const std::vector<std::shared_ptr<Model>>& models) {
        std::vector<std::shared_ptr<PM>> result;
        result.reserve(models.size());
        for (const auto& model : models) {
            result.push_back(convert(model));
        }
        return result;
    }
    std::vector<std::shared_ptr<Model>> convert(const std::vector<std::shared_ptr<PM>>& pms) {
        std::vector<std::shared_ptr<Model>> result;
        result.reserve(pms.size());
        for (const auto& pm : pms) {
            result.push_back(convert(pm));
        }
        return result;
    }

    size_t size() const { return entries_.size(); }

    // Drops the entry, and with it this manager's reference, of the dying
    // model object.
    void recieveObservableDied(Observable* source) override {
        auto it = entries_.find(source);
        if (it != entries_.end()) {
            // Out of the map before the presentation model may go.
            auto pm = std::move(it->second);
            entries_.erase(it);
            // A presentation model bound to the model again after this manager
            // began to observe it is told of the death after the manager: it is
            // kept until then (until the next convert).
            const auto& watched = pm->observables();
            if (std::find(watched.begin(), watched.end(), source) != watched.end()) {
                lingering_.push_back(std::move(pm));
            }
        }
    }

private:
    std::map<Observable*, std::shared_ptr<PM>> entries_;
    std::vector<std::shared_ptr<PM>> lingering_;
};

} // namespace qmk::model

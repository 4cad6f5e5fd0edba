// Watches every tone curve of the correction settings: an edit refreshes the
// preview and turns the favourite custom (not while the main model starts),
// and empties the undo history. Operations that rewrite many curves pause
// the watch and resume it afterwards.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/core/document/MediatorContext.h"

#include <memory>

namespace qmk::model {

class ModelRelationUpdater;

class ToneCurveWatch : public IProxyObserverDelegate {
public:
    // Neither is owned; the updater runs the refreshes.
    ToneCurveWatch(MediatorContext& context, ModelRelationUpdater& updater)
        : context_(context)
        , updater_(updater) {}
    ~ToneCurveWatch() override;
    ToneCurveWatch(const ToneCurveWatch&) = delete;
    ToneCurveWatch& operator=(const ToneCurveWatch&) = delete;

    // Makes the proxy observer and registers it with every tone curve.
    void startWatching();
    // Null until startWatching.
    ProxyObserver* proxyObserver() const { return proxy_.get(); }

    void proxyObserverRecievePropertyChanged(ProxyObserver* proxy, PropertyId id,
                                             Observable* source, Observer* originator) override;
    void toneCurveUpdated();

private:
    MediatorContext& context_;
    ModelRelationUpdater& updater_;
    std::shared_ptr<ProxyObserver> proxy_;
};

} // namespace qmk::model

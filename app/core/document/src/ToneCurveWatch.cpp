#include "qmk/core/document/ToneCurveWatch.h"

#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/core/document/ModelRelationUpdater.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/layout/LayoutUpdateService.h"

namespace qmk::model {

ToneCurveWatch::~ToneCurveWatch() = default;

void ToneCurveWatch::startWatching() {
    if (proxy_) {
        return;
    }
    proxy_ = std::make_shared<ProxyObserver>(this);
    if (context_.correctionSettings) {
        context_.correctionSettings->addObserverRecursiveForToneCurve(proxy_.get());
    }
}

void ToneCurveWatch::proxyObserverRecievePropertyChanged(ProxyObserver* proxy, PropertyId /*id*/,
                                                         Observable* /*source*/,
                                                         Observer* /*originator*/) {
    if (proxy == nullptr || proxy != proxy_.get() || !context_.container) {
        return;
    }
    if (auto service = context_.container->operationHistoryService()) {
        service->operateWithClearAllHistories([this] {
            toneCurveUpdated();
            return MQTResult::Success;
        });
    }
}

void ToneCurveWatch::toneCurveUpdated() {
    if (context_.starting) {
        return;
    }
    // Neither follow-up uses the layout update service.
    std::unique_ptr<service::LayoutUpdateService> noLayoutService;
    updater_.invokeFunction(MediatorFunction::UpdatePreview, noLayoutService);
    updater_.invokeFunction(MediatorFunction::UpdateFavorite, noLayoutService);
}

} // namespace qmk::model

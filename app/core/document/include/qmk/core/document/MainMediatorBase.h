// Stored property of the main mediator: the CRP mediator, made at start-up.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/mediator/MediatorPropertyIds.h"

#include <memory>

namespace qmk::model {

class CRPMediator;

class MainMediatorBase : public Observable {
    QMK_MODEL_BASE(MainMediatorBase)
    QMK_PROPERTY(std::shared_ptr<CRPMediator>, CrpMediator, MainMediator_CrpMediator)

public:
    ~MainMediatorBase() override = default;

    void pageAdd() { onPageAdd(); }
    void pageDelete() { onPageDelete(); }
    void resetToneCurves() { onResetToneCurves(); }

protected:
    virtual void onPageAdd() {}
    virtual void onPageDelete() {}
    virtual void onResetToneCurves() {}
};

} // namespace qmk::model

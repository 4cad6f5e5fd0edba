// The colour adjustment panel's operation service: every change of the
// corrections, and the hand-over of a chosen pattern print result, runs as an
// operation that empties the undo history afterwards, so corrections are
// never undone step by step.
#pragma once

#include "qmk/core/color/CorrectionSetingsUpdateService.h"
#include "qmk/core/document/OperationWrapper.h"

#include <memory>

namespace qmk::model {
class MainModel;
} // namespace qmk::model

namespace qmk::service {
class PatternPrintService;
} // namespace qmk::service

namespace qmk::application_service {

// Each forwarding method passes its arguments through run to the method of the same name in the
// wrapped service, so the panel needs no access to that service and can't skip the emptying of the
// history. The parameter types are checked only where a method is called, against the wrapped
// service's signatures.
class CorrectionSettingOperationService
    : public OperationWrapper<service::CorrectionSetingsUpdateService, UndoPolicy::ClearAll> {
public:
    // All three owned; an operation whose service is missing does nothing.
    CorrectionSettingOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::CorrectionSetingsUpdateService> corrections,
        std::unique_ptr<service::PatternPrintService> patternPrint);
    // Defined out of line because PatternPrintService is only declared here, and destroying a
    // unique_ptr needs the complete type. Declaring it also means the object can't be moved, so it
    // is passed around by pointer.
    ~CorrectionSettingOperationService();

    // The lambda holds the arguments by reference and forwards them, so run must call it before
    // returning and at most once: a second call could find a moved-from pointer.
    template <class... Args> auto updateMonochromePoint(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateMonochromePoint(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto updateBrightness(Args&&... args) {
        return this->run(
            [&](auto& service) { return service.updateBrightness(std::forward<Args>(args)...); });
    }
    template <class... Args> auto updateContrast(Args&&... args) {
        return this->run(
            [&](auto& service) { return service.updateContrast(std::forward<Args>(args)...); });
    }
    template <class... Args> auto updataColorBalanceC(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updataColorBalanceC(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto updataColorBalanceM(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updataColorBalanceM(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto updataColorBalanceY(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updataColorBalanceY(std::forward<Args>(args)...);
        });
    }
    // The data is a shared pointer; a temporary one is moved through to the service and a named
    // one is copied.
    template <class... Args> auto updateCurrentMonochroContrasty(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateCurrentMonochroContrasty(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto updateCurrentMonochroTone(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateCurrentMonochroTone(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto updateHighlight(Args&&... args) {
        return this->run(
            [&](auto& service) { return service.updateHighlight(std::forward<Args>(args)...); });
    }
    template <class... Args> auto updatetShadow(Args&&... args) {
        return this->run(
            [&](auto& service) { return service.updatetShadow(std::forward<Args>(args)...); });
    }
    template <class... Args> auto updateApplyDarkerTone(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateApplyDarkerTone(std::forward<Args>(args)...);
        });
    }
    template <class... Args> auto updateDarkerToneValue(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateDarkerToneValue(std::forward<Args>(args)...);
        });
    }
    // The service's method takes no arguments, so a call with any doesn't compile.
    template <class... Args> auto resetCorrection(Args&&... args) {
        return this->run(
            [&](auto& service) { return service.resetCorrection(std::forward<Args>(args)...); });
    }
    // A slider drag's start and end: nothing to do.
    void startChangeColorParameterContinuous() {}
    // As neither end of a drag opens or closes an operation, each value sent during the drag is an
    // operation of its own.
    void endChangeColorParameterContinuous() {}
    // Unlike the forwarding methods, this depends on patternPrint_ and not on the wrapped
    // corrections service.
    void applyPatternPrintModelToMainModel(const std::shared_ptr<model::MainModel>& patternModel,
                                           const std::shared_ptr<model::MainModel>& mainModel);

private:
    // Kept here because the base class wraps just one service, the corrections. It may be null.
    std::unique_ptr<service::PatternPrintService> patternPrint_;
};

} // namespace qmk::application_service

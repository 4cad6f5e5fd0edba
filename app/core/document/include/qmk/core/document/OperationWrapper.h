// The operation layer over one use-case service: each change of the service
// runs as one operation of the undo history, treated by an undo policy, and
// the mediator's follow-ups run once at its end. An operation service names
// its policy once and declares each operation as a member of the service's
// name that hands its arguments on through run:
//
//     template <class... Args> auto updateBrightness(Args&&... args) {
//         return this->run([&](auto& service) {
//             return service.updateBrightness(std::forward<Args>(args)...);
//         });
//     }
//
// The operation takes the member's arguments as the caller gives them and
// answers what the member answers; an operation may add what the wrapper
// holds after the caller's arguments (another service the change works with).
#pragma once

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace qmk::application_service {

// How an operation treats the undo history.
enum class UndoPolicy {
    // The change, then the history emptied whatever the change gave: the
    // change is never undone step by step.
    ClearAll,
    // A snapshot, then the change: one Undo step.
    Record,
    // One step of a gesture between the history's start and end of
    // continuous mode: one Undo step for the whole gesture.
    Continuous,
};

template <class Service, UndoPolicy Policy> class OperationWrapper {
public:
    // Both owned; without either an operation does nothing and answers
    // Nothing (1), or its result type's default when it answers no MQTResult.
    OperationWrapper(std::unique_ptr<service::OperationHistoryService> history,
                     std::unique_ptr<Service> service)
        : history_(std::move(history))
        , service_(std::move(service)) {}

protected:
    // Runs change(service) as one operation by the policy.
    template <class Change> auto run(Change&& change) {
        using Result = std::invoke_result_t<Change&, Service&>;
        if constexpr (std::is_void_v<Result>) {
            if (history_ && service_) {
                operate([&] {
                    change(*service_);
                    return MQTResult::Success;
                });
            }
        } else if constexpr (std::is_same_v<Result, MQTResult>) {
            if (!history_ || !service_) {
                return MQTResult::Nothing;
            }
            return operate([&] { return change(*service_); });
        } else {
            Result result{};
            if (history_ && service_) {
                operate([&] {
                    result = change(*service_);
                    return MQTResult::Success;
                });
            }
            return result;
        }
    }

    service::OperationHistoryService* history() const { return history_.get(); }
    Service* wrapped() const { return service_.get(); }

private:
    template <class Operation> MQTResult operate(const Operation& operation) {
        if constexpr (Policy == UndoPolicy::ClearAll) {
            return history_->operateWithClearAllHistories(operation);
        } else if constexpr (Policy == UndoPolicy::Record) {
            return history_->operateWithRecordHistory(operation);
        } else {
            return history_->continuousOperateWithRecordHistory(operation);
        }
    }

    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<Service> service_;
};

} // namespace qmk::application_service

/*
 * Runs an action so that no exception it throws reaches the caller: the failure goes to standard
 * error, then to the user as the general error message, and the caller gets false.
 */
#include "qmk/ui/binding/PresentationErrorGuard.h"

#include "qmk/presentation/framework/ObjectPresentationModel.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/framework/VisualPresentationModel.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

#include <cstdio>
#include <exception>

namespace qmk::ui {
namespace {

void reportGuardedFailure(const QMKObjectViewModel* context, const char* what) {
    std::fprintf(stderr, "marquetta: an operation failed: %s\n", what);
    std::shared_ptr<view_model::ObjectPresentationModel> pm =
        context ? context->presentationModel() : nullptr;
    // The context is optional: with none, or with a presentation model that is not a visual one,
    // the cast gives null and the message has no parent.
    auto* parent = dynamic_cast<view_model::VisualPresentationModel*>(pm.get());
    try {
        view_model::ResultMessageAction::showErrorMessageIfNecessary(parent,
                                                                     MQTResult::ErrorOccurred);
    } catch (...) {
        // The message itself failed: standard error has the line already.
    }
}

} // namespace

bool PresentationErrorGuard::run(const QMKObjectViewModel* context,
                                 const std::function<void()>& action) {
    // Kept while the action and the message run: the action may drop it.
    const auto keep = context ? context->weak_from_this().lock() : nullptr;
    try {
        action();
        // True says only that the action ran to its end; its outcome is for the caller to record,
        // as KeyPathBinding::setValue does with its written flag.
        return true;
    } catch (const std::exception& error) {
        reportGuardedFailure(context, error.what());
    } catch (...) {
        reportGuardedFailure(context, "unknown exception");
    }
    return false;
}

int PresentationErrorGuard::shownResult() {
    return codeOf(MQTResult::ErrorOccurred);
}

} // namespace qmk::ui

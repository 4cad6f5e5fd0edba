// PreferencesEntry: the process-wide bridge functions.
#include "qmk/mediator/PreferencesEntry.h"

namespace qmk::model {

namespace {

// Keeps two function pointers for the whole process and forwards each call to the matching one.
// While a pointer is null, before initialize or after resetForTesting, its call does nothing. A
// later initialize replaces both, so the last pair set is used.
PreferencesEntry::ResolveFunction resolveFunction = nullptr;
PreferencesEntry::ApplyFunction applyFunction = nullptr;

} // namespace

void PreferencesEntry::initialize(ResolveFunction resolve, ApplyFunction apply) {
    resolveFunction = resolve;
    applyFunction = apply;
}

void PreferencesEntry::resolvePreferencesFrom(const IPreferencesModel& mainModel) {
    if (resolveFunction != nullptr) {
        resolveFunction(mainModel);
    }
}

void PreferencesEntry::applyPreferencesTo(IPreferencesModel& mainModel) {
    if (applyFunction != nullptr) {
        applyFunction(mainModel);
    }
}

void PreferencesEntry::resetForTesting() {
    resolveFunction = nullptr;
    applyFunction = nullptr;
}

} // namespace qmk::model

// The two bridges between the standard preference store and the main model,
// kept as plain function pointers so that callers in other layers reach them
// without depending on the store's set-up. Both are empty at program start;
// a call through an empty one does nothing. Main thread only.
#pragma once

namespace qmk::model {

class IPreferencesModel;

class PreferencesEntry {
public:
    // Makes stored values consistent with the main model.
    using ResolveFunction = void (*)(const IPreferencesModel&);
    // Pushes stored preferences into the main model.
    using ApplyFunction = void (*)(IPreferencesModel&);

    // Stores both, replacing earlier ones.
    static void initialize(ResolveFunction resolve, ApplyFunction apply);
    static void resolvePreferencesFrom(const IPreferencesModel& mainModel);
    static void applyPreferencesTo(IPreferencesModel& mainModel);

    // Tests only: forgets both functions.
    static void resetForTesting();
};

} // namespace qmk::model

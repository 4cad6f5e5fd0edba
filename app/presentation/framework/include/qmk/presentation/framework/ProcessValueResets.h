// Choices presentation models keep for the whole process (the trim window's
// last guide and fixed-aspect choices, for instance) register how to forget
// them here, so that the headless harness can put them back between tests.
// The application never calls the reset. Registration happens while the
// program starts; main thread only afterwards.
#pragma once

namespace qmk::view_model {

class ProcessValueResets {
public:
    using Reset = void (*)();

    // Always true, so that a unit can register from a namespace-scope
    // initialiser.
    static bool add(Reset reset);
    // Runs every registered reset, in registration order.
    static void resetAllForTesting();
};

} // namespace qmk::view_model

// The root of the user interface's side of the bridge, made once when the
// application launches. init installs the presentation-model callbacks of
// every view-model class (from then on each presentation model the core
// makes gets its view model at once), makes the application presentation
// model and owns it, and publishes its environment, main window, start
// window type, confirm-window handler and task state.
//
// Ownership runs the other way from every other view model: this view model
// owns its presentation model, whose callback data points back without
// owning. The main window key tells the delegate (the application delegate)
// when the main window comes and goes. Main thread only.
#pragma once

#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/ui/viewmodel/QMKApplicationViewModelBase.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKApplicationViewModel : public QMKApplicationViewModelBase {
public:
    QMKApplicationViewModel() = default;
    ~QMKApplicationViewModel() override;

    // Once, right after make_shared: every class's callbacks, then the
    // application presentation model made, linked back to this view model
    // and initialised (environment and confirm-window handler set).
    void init();

    // The application presentation model; empty before init.
    const std::shared_ptr<view_model::ApplicationPresentationModel>&
    applicationPresentationModel() const {
        return sharedPresentationModel_;
    }

    // Installs the callbacks of every view-model class the program has, in
    // the order of installedClasses(); init starts with it.
    static void installAllCallbacks();
    // The names of those classes, in installation order.
    static const std::vector<std::string_view>& installedClasses();
    // Installs the callbacks of the one class of that list with this name;
    // false for a name the list lacks.
    static bool installCallbacksOf(std::string_view name);

private:
    std::shared_ptr<view_model::ApplicationPresentationModel> sharedPresentationModel_;
};

} // namespace qmk::ui

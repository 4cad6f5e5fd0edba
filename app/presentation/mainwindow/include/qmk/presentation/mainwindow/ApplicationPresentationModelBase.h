// The generated part of the application presentation model: the main model
// and the presentation models the application holds (the environment, the
// main window, the preferences, the confirm-window handler), the print mode,
// the window the user interface shows at start (ShowWindowType) and whether
// image work is running (TaskState). The application observes its main model
// and is the main window's window delegate.
#pragma once

#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/framework/ConfirmWindowHandlerPresentationModel.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/mainwindow/EnvironmentPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPropertyIds.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class ApplicationPresentationModel;
class MainWindowPresentationModel;
class PreferencesPresentationModel;

class ApplicationPresentationModelBase : public ObjectPresentationModel,
                                         public model::Observable,
                                         public model::Observer,
                                         public IWindowPresentationModelDelegate {
    // The class head with an initialize() of its own.
    QMK_PM_HEAD_(ApplicationPresentationModelBase, "ApplicationPresentationModel",
                 object->initialize();)

public:
    ApplicationPresentationModelBase();

    // ---- MainModel: observed; setting it also derives Environment ----
    std::shared_ptr<model::MainModel> getMainModel() const { return m_MainModel; }
    void setMainModel(std::shared_ptr<model::MainModel> model);
    virtual void setFromObserverMainModel(std::shared_ptr<model::MainModel> model,
                                          model::Observer* originator, bool notifyView);
    void setForSelfMainModel(std::shared_ptr<model::MainModel> model);
    void notifyMainModelChanged(model::Observer* originator);
    void notifyForViewModelMainModelChanged(bool notify);

    // ---- Environment ----
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<EnvironmentPresentationModel>, Environment,
                               ApplicationPresentationModel_Environment)
    QMK_PM_FROM_VIEW_MODEL(Environment)
public:
    // Hands the presentation model's environment to the main model.
    void setForObservableEnvironment(const std::shared_ptr<EnvironmentPresentationModel>& value,
                                     model::Observer* originator);

    // ---- MainWindow: the user interface hears of it after the announcement ----
    std::shared_ptr<MainWindowPresentationModel> getMainWindow() const { return m_MainWindow; }
    void setMainWindow(std::shared_ptr<MainWindowPresentationModel> window);
    void setFromViewModelMainWindow(std::shared_ptr<MainWindowPresentationModel> window);
    virtual void setFromObserverMainWindow(std::shared_ptr<MainWindowPresentationModel> window,
                                           model::Observer* originator, bool notifyView);
    void setForSelfMainWindow(std::shared_ptr<MainWindowPresentationModel> window);
    void notifyMainWindowChanged(model::Observer* originator);
    void notifyForViewModelMainWindowChanged(bool notify);
    static void installMainWindowChangedCallback(UiCallback callback);

    // ---- PrintMode: written once by start-up ----
    model::PrintMode getPrintMode() const { return m_PrintMode; }
    void setForSelfPrintMode(model::PrintMode mode) { m_PrintMode = mode; }
    void notifyPrintModeChanged(model::Observer* originator);

    // ---- ShowWindowType: -1 none, 1 the splash window ----
    QMK_PM_OBSERVABLE_PROPERTY(int32_t, ShowWindowType, ApplicationPresentationModel_ShowWindowType,
                               -1)
    QMK_PM_FROM_VIEW_MODEL(ShowWindowType)
public:
    // ---- Preferences: no user-interface callback ----
    std::shared_ptr<PreferencesPresentationModel> getPreferences() const { return m_Preferences; }
    void setPreferences(std::shared_ptr<PreferencesPresentationModel> preferences);
    virtual void setFromObserverPreferences(std::shared_ptr<PreferencesPresentationModel> value,
                                            model::Observer* originator, bool notifyView);
    void setForSelfPreferences(std::shared_ptr<PreferencesPresentationModel> preferences);
    void notifyPreferencesChanged(model::Observer* originator);

    // ---- ConfirmWindowHandler ----
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<ConfirmWindowHandlerPresentationModel>,
                               ConfirmWindowHandler,
                               ApplicationPresentationModel_ConfirmWindowHandler)
    QMK_PM_FROM_VIEW_MODEL(ConfirmWindowHandler)

    // ---- TaskState: true while the main model reports image work ----
    QMK_PM_OBSERVABLE_PROPERTY(bool, TaskState, ApplicationPresentationModel_TaskState, false)
    QMK_PM_FROM_VIEW_MODEL(TaskState)

public:
    std::weak_ptr<ApplicationPresentationModel> getSelfPointer() const { return m_SelfPointer; }
    void setSelfPointer(std::weak_ptr<ApplicationPresentationModel> self) {
        m_SelfPointer = std::move(self);
    }

    // Makes the environment presentation model and the confirm-window handler.
    void initialize() override;

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // ---- commands ----
    void openMainWindow() { onOpenMainWindow(); }
    void closeMainWindow() { onCloseMainWindow(); }
    void checkTaskState() { onCheckTaskState(); }
    void cancelImageTask() { onCancelImageTask(); }

protected:
    virtual void onMainModelChanged() {}
    virtual void onMainWindowChanged() {}
    virtual void onPrintModeChanged() {}
    virtual void onPreferencesChanged() {}
    virtual void onCheckTaskState() {}
    virtual void onCancelImageTask() {}
    virtual void onOpenMainWindow() = 0;
    virtual void onCloseMainWindow() = 0;
    void onCloseWindowModel(WindowPresentationModel* window) override;

private:
    // The registry's presentation model of the main model's environment.
    std::shared_ptr<EnvironmentPresentationModel> environmentOfMainModel() const;
    // What the main model's announcements do.
    QMK_PM_RECEIVERS()

    std::shared_ptr<model::MainModel> m_MainModel;
    std::shared_ptr<MainWindowPresentationModel> m_MainWindow;
    model::PrintMode m_PrintMode = model::PrintMode::Normal;
    std::shared_ptr<PreferencesPresentationModel> m_Preferences;
    std::weak_ptr<ApplicationPresentationModel> m_SelfPointer;

    QMK_PM_CALLBACK_SLOT(qmkSlot_MainWindowChanged, "MainWindowChanged", Property)
};

} // namespace qmk::view_model

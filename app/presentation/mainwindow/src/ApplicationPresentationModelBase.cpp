#include "qmk/presentation/mainwindow/ApplicationPresentationModelBase.h"

#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/PreferencesPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ApplicationPresentationModelBase)

ApplicationPresentationModelBase::ApplicationPresentationModelBase() = default;

void ApplicationPresentationModelBase::initialize() {
    setEnvironment(EnvironmentPresentationModel::create());
    setConfirmWindowHandler(ConfirmWindowHandlerPresentationModel::create());
}

// ---- MainModel ----

std::shared_ptr<EnvironmentPresentationModel>
ApplicationPresentationModelBase::environmentOfMainModel() const {
    return m_MainModel ? EnvironmentPresentationModel::convert(m_MainModel->getEnvironment())
                       : nullptr;
}

void ApplicationPresentationModelBase::setMainModel(std::shared_ptr<model::MainModel> model) {
    if (model != m_MainModel) {
        setFromObserverMainModel(std::move(model), qmkOwnObserver(), true);
    }
}

void ApplicationPresentationModelBase::setFromObserverMainModel(
    std::shared_ptr<model::MainModel> model, model::Observer* originator, bool notifyView) {
    setForSelfMainModel(std::move(model));
    notifyForViewModelMainModelChanged(notifyView);
    // The environment always reaches the user interface, whatever the flag.
    notifyForViewModelEnvironmentChanged(true);
    notifyEnvironmentChanged(nullptr);
    notifyMainModelChanged(originator);
}

void ApplicationPresentationModelBase::setForSelfMainModel(
    std::shared_ptr<model::MainModel> model) {
    if (m_MainModel) {
        m_MainModel->removeObserver(qmkOwnObserver());
    }
    m_MainModel = std::move(model);
    if (m_MainModel) {
        m_MainModel->addObserver(qmkOwnObserver());
    }
    setForSelfEnvironment(environmentOfMainModel());
}

void ApplicationPresentationModelBase::notifyMainModelChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::ApplicationPresentationModel_MainModel, this, originator);
    onMainModelChanged();
}

void ApplicationPresentationModelBase::notifyForViewModelMainModelChanged(bool) {
    // The main model reaches the user interface only through the environment.
}

void ApplicationPresentationModelBase::setForObservableEnvironment(
    const std::shared_ptr<EnvironmentPresentationModel>& value, model::Observer* originator) {
    if (m_MainModel) {
        m_MainModel->setFromObserverEnvironment(
            value ? EnvironmentPresentationModel::convert(value) : nullptr, originator);
    }
}

// ---- MainWindow ----

void ApplicationPresentationModelBase::setMainWindow(
    std::shared_ptr<MainWindowPresentationModel> window) {
    if (window != m_MainWindow) {
        setFromObserverMainWindow(std::move(window), qmkOwnObserver(), true);
    }
}

void ApplicationPresentationModelBase::setFromViewModelMainWindow(
    std::shared_ptr<MainWindowPresentationModel> window) {
    setFromObserverMainWindow(std::move(window), qmkOwnObserver(), false);
}

void ApplicationPresentationModelBase::setFromObserverMainWindow(
    std::shared_ptr<MainWindowPresentationModel> window, model::Observer* originator,
    bool notifyView) {
    setForSelfMainWindow(std::move(window));
    notifyMainWindowChanged(originator);
    notifyForViewModelMainWindowChanged(notifyView);
}

void ApplicationPresentationModelBase::setForSelfMainWindow(
    std::shared_ptr<MainWindowPresentationModel> window) {
    if (m_MainWindow) {
        m_MainWindow->removeObserver(qmkOwnObserver());
        m_MainWindow->setWindowPresentationModelDelegate(nullptr);
    }
    m_MainWindow = std::move(window);
    if (m_MainWindow) {
        m_MainWindow->setWindowPresentationModelDelegate(this);
        m_MainWindow->addObserver(qmkOwnObserver());
        m_MainWindow->setOwner(m_SelfPointer.lock());
    }
}

void ApplicationPresentationModelBase::notifyMainWindowChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::ApplicationPresentationModel_MainWindow, this, originator);
    onMainWindowChanged();
}

void ApplicationPresentationModelBase::notifyForViewModelMainWindowChanged(bool notify) {
    if (notify) {
        qmkSlot_MainWindowChanged().call(getCallbackData());
    }
}

void ApplicationPresentationModelBase::installMainWindowChangedCallback(UiCallback callback) {
    qmkSlot_MainWindowChanged().install(callback);
}

// ---- PrintMode ----

void ApplicationPresentationModelBase::notifyPrintModeChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::ApplicationPresentationModel_PrintMode, this, originator);
    onPrintModeChanged();
}

// ---- Preferences ----

void ApplicationPresentationModelBase::setPreferences(
    std::shared_ptr<PreferencesPresentationModel> preferences) {
    if (preferences != m_Preferences) {
        setFromObserverPreferences(std::move(preferences), qmkOwnObserver(), true);
    }
}

void ApplicationPresentationModelBase::setFromObserverPreferences(
    std::shared_ptr<PreferencesPresentationModel> value, model::Observer* originator, bool) {
    setForSelfPreferences(std::move(value));
    notifyPreferencesChanged(originator);
}

void ApplicationPresentationModelBase::setForSelfPreferences(
    std::shared_ptr<PreferencesPresentationModel> preferences) {
    m_Preferences = std::move(preferences);
    if (m_Preferences) {
        m_Preferences->setOwner(m_SelfPointer.lock());
    }
}

void ApplicationPresentationModelBase::notifyPreferencesChanged(model::Observer* originator) {
    notifyPropertyChanged(model::pid::ApplicationPresentationModel_Preferences, this, originator);
    onPreferencesChanged();
}

// ---- changes and the window delegate ----

// clang-format off
QMK_PM_DEFINE_RECEIVERS(ApplicationPresentationModelBase) = {
    QMK_PM_ON(MainModel_Environment, {
        if (self.m_MainModel) {
            self.setForSelfEnvironment(self.environmentOfMainModel());
            self.notifyForViewModelEnvironmentChanged(true);
            self.notifyEnvironmentChanged(nullptr);
        }
    })
};
// clang-format on

void ApplicationPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                              model::Observable* source,
                                                              model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

void ApplicationPresentationModelBase::onCloseWindowModel(WindowPresentationModel* window) {
    if (window != nullptr && window == m_MainWindow.get()) {
        onCloseMainWindow();
    }
}

} // namespace qmk::view_model

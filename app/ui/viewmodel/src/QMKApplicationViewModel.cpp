#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"

#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowHandlerViewModel.h"
#include "qmk/ui/viewmodel/QMKEnvironmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <utility>

namespace qmk::ui {

QMK_VM_DEFINE_TABLE(QMKApplicationViewModelBase);
QMK_VM_INSTALLED(QMKApplicationViewModel)

void QMKApplicationViewModelBase::installCallbacks() {
    // Only the five property callbacks: this view model makes its
    // presentation model itself.
    for (const auto& entry : qmkKeyTable().entries) {
        entry.install();
    }
}

void QMKApplicationViewModel::installAllCallbacks() {
    for (const auto& entry : ViewModelClassRegistry::classes()) {
        entry.install();
    }
}

bool QMKApplicationViewModel::installCallbacksOf(std::string_view name) {
    for (const auto& entry : ViewModelClassRegistry::classes()) {
        if (entry.name == name) {
            entry.install();
            return true;
        }
    }
    return false;
}

const std::vector<std::string_view>& QMKApplicationViewModel::installedClasses() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> made;
        for (const auto& entry : ViewModelClassRegistry::classes()) {
            made.push_back(entry.name);
        }
        return made;
    }();
    return names;
}

void QMKApplicationViewModel::init() {
    if (sharedPresentationModel_) {
        return;
    }
    installAllCallbacks();
    auto pm = std::make_shared<view_model::ApplicationPresentationModel>();
    pm->setSelfPointer(pm);
    sharedPresentationModel_ = pm;
    QMKObjectViewModel::initWithPresentationModel(pm);
    for (const auto& entry : qmkKeyTable().entries) {
        entry.copy(this, *pm);
    }
    // The callback data points at this view model without owning it (the
    // view model owns the presentation model): an empty owner.
    pm->setCallbackData(new detail::ViewModelReference(std::shared_ptr<void>(), this));
    pm->initialize();
}

QMKApplicationViewModel::~QMKApplicationViewModel() {
    if (!sharedPresentationModel_) {
        return;
    }
    // Whoever still holds the presentation model finds no view model.
    delete static_cast<detail::ViewModelReference*>(sharedPresentationModel_->getCallbackData());
    sharedPresentationModel_->setCallbackData(nullptr);
    std::exchange(sharedPresentationModel_, nullptr).reset();
}

} // namespace qmk::ui

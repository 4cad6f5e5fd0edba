/*
 * Keeps the length limits of the header and footer text in step with the view model. viewDidLoad
 * finds the two formatters and makes a binding for each one present, and
 * representedObjectDidChange points those bindings at the current text settings.
 */
#include "qmk/ui/shell/QMKTextSettingsAreaViewController.h"

#include "AreaControls.h"

#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/views/MQTTextFormatter.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qmk::ui {

namespace {

// A binding that hands the length key on as the formatter's limit.
std::unique_ptr<KeyPathBinding> maxLengthBinding(const char* key,
                                                 const QPointer<MQTTextFormatter>& formatter) {
    // The guarded pointer turns null once the formatter is deleted, so a late report is ignored,
    // as is a value that is not a uint32_t.
    return std::make_unique<KeyPathBinding>(key, [formatter](const std::any& value) {
        const auto* length = std::any_cast<uint32_t>(&value);
        if (!formatter || !length) {
            return;
        }
        constexpr uint32_t largest = std::numeric_limits<uint8_t>::max();
        // The limit is cut to 255 before the cast: 40 stays 40 and 300 becomes 255, where the cast
        // alone would wrap 300 to 44.
        formatter->setMaxLength(static_cast<uint8_t>(std::min(*length, largest)));
    });
}

} // namespace

QMKTextSettingsAreaViewController::QMKTextSettingsAreaViewController(std::string interfaceName)
    : QMKTextSettingsAreaViewControllerBase(std::move(interfaceName)) {}

// The bindings go before the other members and the base class, so they cannot report into a
// controller that is half gone.
QMKTextSettingsAreaViewController::~QMKTextSettingsAreaViewController() {
    headerMaxLength_.reset();
    footerMaxLength_.reset();
}

std::shared_ptr<QMKTextSettingsAreaViewController> QMKTextSettingsAreaViewController::create(
    QWidget* parent, const std::shared_ptr<QMKTextSettingsAreaViewModel>& viewModel) {
    // The view model is set before the view is asked for, and the returned pointer is the caller's
    // to keep.
    auto controller = std::make_shared<QMKTextSettingsAreaViewController>();
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

void QMKTextSettingsAreaViewController::viewDidLoad() {
    // Loading twice would look up the formatters and make the bindings again, so a finished setup
    // is left alone.
    if (isSetupDone()) {
        return;
    }
    QMKTextSettingsAreaViewControllerBase::viewDidLoad();
    QWidget* root = view();
    headerTextFormatter_ = AreaControls::child<MQTTextFormatter>(root, "headerTextFormatter");
    footerTextFormatter_ = AreaControls::child<MQTTextFormatter>(root, "footerTextFormatter");
    if (headerTextFormatter_) {
        headerMaxLength_ = maxLengthBinding("headerTextMaxLength", headerTextFormatter_);
    }
    if (footerTextFormatter_) {
        footerMaxLength_ = maxLengthBinding("footerTextMaxLength", footerTextFormatter_);
    }
    // The new bindings have no root yet, and a view model set earlier had no bindings to reach, so
    // both are joined here.
    representedObjectDidChange();
}

// Before the view has loaded, or where a formatter is missing, the binding is null and is passed
// over.
void QMKTextSettingsAreaViewController::representedObjectDidChange() {
    const auto area = textSettingsArea();
    if (headerMaxLength_) {
        headerMaxLength_->setRoot(area);
    }
    if (footerMaxLength_) {
        footerMaxLength_->setRoot(area);
    }
}

} // namespace qmk::ui

// The layout settings area's controller: its sixteen number formatters (the
// eight length fields' and their steppers') take the view model's
// "numberOfDecimals" as their decimals, the current margin alignment enables
// the left and the top slider, field and stepper by what it lets change,
// the steppers step the view model's lengths, and a press on a count button
// or slider opens a continuous change by its identifier ("ImageSlotSize…"
// the slot size's, "ImageSlotMargin…" the margins'; any other nothing).
//
// The settings panel's controller makes it; alone, create makes one for a
// view model with its view in the parent. Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/MQTStepperController.h"
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewControllerBase.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"
#include "qmk/ui/views/MQTCountButtonDelegate.h"
#include "qmk/ui/views/MQTSlider.h"

#include <QLineEdit>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

namespace qmk::ui {

class NumberFormatterDecimals;
class MQTNumberFormatter;

class QMKLayoutSettingsAreaViewController : public QMKLayoutSettingsAreaViewControllerBase,
                                            public MQTCountButtonDelegate,
                                            public ViewModelObserver {
public:
    // The formatters' outlet names, the fields' first and then the steppers'.
    static const std::array<const char*, 16>& formatterNames();

    QMKLayoutSettingsAreaViewController();
    ~QMKLayoutSettingsAreaViewController() override;

    static std::shared_ptr<QMKLayoutSettingsAreaViewController>
    create(QWidget* parent, const std::shared_ptr<QMKLayoutSettingsAreaViewModel>& viewModel);

    MQTNumberFormatter* formatter(const char* name) const;
    MQTSlider* imageRectLeftSlider() const { return imageRectLeftSlider_.data(); }
    MQTSlider* imageRectTopSlider() const { return imageRectTopSlider_.data(); }
    QLineEdit* imageRectLeftTextField() const { return imageRectLeftTextField_.data(); }
    QLineEdit* imageRectTopTextField() const { return imageRectTopTextField_.data(); }
    MQTStepperController* spinImageLeftStepper() const { return spinImageLeftStepper_.data(); }
    MQTStepperController* spinImageTopStepper() const { return spinImageTopStepper_.data(); }

    // The formatter's decimals follow "numberOfDecimals" (terminate stops it).
    void setUpNumberFormatter(MQTNumberFormatter* formatter);
    void terminateNumberFormatter(MQTNumberFormatter* formatter);

    void countStart(QWidget* control) override;
    void countEnd(QWidget* control) override;

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    void observeArea();
    void updateMarginAlignment();

    std::unique_ptr<NumberFormatterDecimals> formatters_;
    std::vector<QPointer<MQTStepperController>> steppers_;
    QPointer<MQTSlider> imageRectLeftSlider_;
    QPointer<MQTSlider> imageRectTopSlider_;
    QPointer<QLineEdit> imageRectLeftTextField_;
    QPointer<QLineEdit> imageRectTopTextField_;
    QPointer<MQTStepperController> spinImageLeftStepper_;
    QPointer<MQTStepperController> spinImageTopStepper_;
    std::weak_ptr<QMKLayoutSettingsAreaViewModel> observed_;
    const QMKObjectViewModel* observedAddress_ = nullptr;
};

} // namespace qmk::ui

// The gallery-wrap frame settings area's controller: the frame thickness's
// and the folding amount's formatters take the view model's
// "numberOfDecimals" as their decimals; the image-split pop-up shows each
// split's icon (its "iconName" among the application's images), the frame
// thickness stepper is enabled only for the custom thickness and the
// folding stepper only while the folding amount is used, again on every
// change of "imageSplits", "currentFrameThickness" and
// "isUsingFoldingAmount"; a press on a count button or slider makes one
// continuous change of the frame settings.
//
// The settings panel's controller makes it; alone, create makes one for a
// view model with its view in the parent. Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/MQTStepperController.h"
#include "qmk/ui/shell/QMKGWFrameSettingsAreaViewControllerBase.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"
#include "qmk/ui/views/MQTCountButtonDelegate.h"
#include "qmk/ui/views/MQTItemChangedActionPopUpButton.h"
#include "qmk/ui/views/MQTNumberFormatter.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {

class NumberFormatterDecimals;
class QMKGWImageSplitInfoViewModel;

class QMKGWFrameSettingsAreaViewController : public QMKGWFrameSettingsAreaViewControllerBase,
                                             public MQTCountButtonDelegate,
                                             public ViewModelObserver {
public:
    explicit QMKGWFrameSettingsAreaViewController(
        std::string interfaceName = "GWFrameSettingsArea");
    ~QMKGWFrameSettingsAreaViewController() override;

    static std::shared_ptr<QMKGWFrameSettingsAreaViewController>
    create(QWidget* parent, const std::shared_ptr<QMKGWFrameSettingsAreaViewModel>& viewModel);

    MQTNumberFormatter* frameThicknessFormatter() const { return frameThicknessFormatter_.data(); }
    MQTNumberFormatter* foldingFormatter() const { return foldingFormatter_.data(); }
    MQTItemChangedActionPopUpButton* imageSplitListPopupButton() const {
        return imageSplitListPopupButton_.data();
    }
    MQTStepperController* frameThicknessPickerMediator() const {
        return frameThicknessPickerMediator_.data();
    }
    MQTStepperController* foldingPickerMediator() const { return foldingPickerMediator_.data(); }

    // The formatter's decimals follow "numberOfDecimals" (terminate stops it).
    void setUpNumberFormatter(MQTNumberFormatter* formatter);
    void terminateNumberFormatter(MQTNumberFormatter* formatter);

    // The split icons and the two steppers' enabled states from the view model.
    void updateViews(const std::shared_ptr<QMKGWFrameSettingsAreaViewModel>& viewModel);
    // Item i shows the named image of split i's icon; items beyond the list
    // and splits without an icon show none.
    static void updateImageSplitListPopupButton(
        MQTItemChangedActionPopUpButton* popUp,
        const std::optional<std::vector<std::shared_ptr<QMKGWImageSplitInfoViewModel>>>&
            viewModels);

    void countStart(QWidget* control) override;
    void countEnd(QWidget* control) override;

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    void observeArea();
    void stopObserving();

    std::unique_ptr<NumberFormatterDecimals> formatters_;
    std::vector<QPointer<MQTStepperController>> steppers_;
    QPointer<MQTNumberFormatter> frameThicknessFormatter_;
    QPointer<MQTNumberFormatter> foldingFormatter_;
    QPointer<MQTItemChangedActionPopUpButton> imageSplitListPopupButton_;
    QPointer<MQTStepperController> frameThicknessPickerMediator_;
    QPointer<MQTStepperController> foldingPickerMediator_;
    std::weak_ptr<QMKGWFrameSettingsAreaViewModel> observed_;
    const QMKObjectViewModel* observedAddress_ = nullptr;
};

} // namespace qmk::ui

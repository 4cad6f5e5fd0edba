// The colour settings panel's controller: a press on one of the panel's
// count buttons, sliders or its tone map brackets the changes it makes with
// one start and one end of a continuous colour change; the tone-curve
// editor's anchor list follows the panel's view model ("toneCurvePoints"
// and "selectedToneCurvePointIndex"), with the selected anchor's Input and
// Output fields beneath it; the monochrome tone map's point is the panel's
// "monochromePoint", with its X and Y fields. The main window's controller
// makes it over the main window's panel and the pattern print window's
// controller over its own; alone, create makes one with its view in the
// parent. Main thread only.
#pragma once

#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewControllerBase.h"
#include "qmk/ui/views/MQTCountButtonDelegate.h"
#include "qmk/ui/views/MQTToneCurveView.h"
#include "qmk/ui/views/MQTToneMapView.h"
#include "qmk/ui/views/MQTToneMapViewDelegate.h"

#include <QPointer>

#include <memory>
#include <string>

namespace qmk::ui {

class QMKColorSettingsPanelUserControlViewController
    : public QMKColorSettingsPanelUserControlViewControllerBase,
      public MQTCountButtonDelegate,
      public MQTToneMapViewDelegate {
public:
    explicit QMKColorSettingsPanelUserControlViewController(
        std::string interfaceName = "ColorSettingsPanelUserControl");
    ~QMKColorSettingsPanelUserControlViewController() override;

    static std::shared_ptr<QMKColorSettingsPanelUserControlViewController>
    create(QWidget* parent,
           const std::shared_ptr<QMKColorSettingsPanelUserControlViewModel>& viewModel);

    MQTToneCurveView* toneCurveView() const { return toneCurveView_.data(); }

    void countStart(QWidget* control) override;
    void countEnd(QWidget* control) override;
    // A press on the tone map is one continuous change, as a slider's is.
    void countStart(MQTToneMapView& map) override;
    void countEnd(MQTToneMapView& map) override;

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;

private:
    QPointer<MQTToneCurveView> toneCurveView_;
    QPointer<MQTToneMapView> toneMapView_;
};

} // namespace qmk::ui

// The generated part of the pattern print window: the pattern print model it
// shows (held weakly and observed) with its mediator and render; the
// render's image and text draws (1/100 mm) and the pattern page's items
// made from them (points); the paper rectangle and the two transforms of the
// preview; the display area the user interface reports and the drawing
// surface inside it; its settings panel and its own colour adjustment panel;
// the print confirmation and progress windows while they are up; and the
// loading and task flags.
//
// Binding the model binds its mediator (hook) and its render, whose binding
// rebuilds both draw lists and runs their hooks and the render's; the
// model's hook comes last. A change of the model's mediator or render, or of
// the render's draw lists, is bound again the same way; what the window
// caused itself and changes after the model or render went are ignored.
// Main thread only.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <memory>
#include <vector>

namespace qmk::model {
class MainMediator;
class MainModel;
class Render;
} // namespace qmk::model

namespace qmk::view_model {

class AffineTransformPresentationModel;
class ColorSettingsPanelUserControlPresentationModel;
class ImageDrawPresentationModel;
class PatternImageDrawPresentationModel;
class PatternPrintSettingsPanelPresentationModel;
class PatternTextDrawPresentationModel;
class PrintConfirmWindowPresentationModel;
class PrintProgressWindowPresentationModel;
class RectDrawDoublePresentationModel;
class TextDrawPresentationModel;

using ImageDrawPresentationModels = std::vector<std::shared_ptr<ImageDrawPresentationModel>>;
using TextDrawPresentationModels = std::vector<std::shared_ptr<TextDrawPresentationModel>>;
using PatternImageDrawPresentationModels =
    std::vector<std::shared_ptr<PatternImageDrawPresentationModel>>;
using PatternTextDrawPresentationModels =
    std::vector<std::shared_ptr<PatternTextDrawPresentationModel>>;
using RectDrawDoublePresentationModels =
    std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>;

class PatternPrintWindowPresentationModelBase : public WindowPresentationModel,
                                                public model::Observable,
                                                public model::Observer,
                                                public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(PatternPrintWindowPresentationModelBase, "PatternPrintWindowPresentationModel")
    QMK_PM_WINDOW_OWNER()

public:
    explicit PatternPrintWindowPresentationModelBase(VisualPresentationModel* parent)
        : WindowPresentationModel(parent) {}

    std::shared_ptr<model::MainModel> getModel() const { return m_Model.lock(); }
    // The model already bound does nothing.
    void setModel(const std::shared_ptr<model::MainModel>& model);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);

    // ---- commands, each through its overridable twin
    void startPrint() { onStartPrint(); }
    void ok() { onOk(); }
    void cancel() { onCancel(); }
    void cancelImageTask() { onCancelImageTask(); }
    void checkTaskState() { onCheckTaskState(); }
    void openPrintConfirmWindow() { onOpenPrintConfirmWindow(); }
    void openPrintProgressWindow() { onOpenPrintProgressWindow(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the model's and the render's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

protected:
    virtual void onModelChanged() {}
    virtual void onStartPrint() {}
    virtual void onOk() {}
    virtual void onCancel() {}
    virtual void onCancelImageTask() {}
    virtual void onCheckTaskState() {}
    virtual void onOpenPrintConfirmWindow() {}
    virtual void onOpenPrintProgressWindow() {}

    // The mediator's binding and hook.
    void bindMediator();
    // The render and both draw lists; then, when asked, their hooks.
    void bindRender(bool notify);
    void bindImageDraws();
    void bindTextDraws();
    // Leaves the old elements, stores the list, observes the new ones.
    virtual void setForSelfImageDraws_100mm(ImageDrawPresentationModels draws);

    std::weak_ptr<model::MainModel> m_Model;

private:
    QMK_PM_WEAK_OBSERVED(model::MainMediator, Mediator)
    QMK_PM_WEAK_OBSERVED(model::Render, Render)
    QMK_PM_WINDOW(PrintConfirmWindowPresentationModel, PrintConfirmWindow)
    QMK_PM_WINDOW(PrintProgressWindowPresentationModel, PrintProgressWindow)

public:
    ImageDrawPresentationModels getImageDraws_100mm() const { return m_ImageDraws_100mm; }

protected:
    virtual void onImageDraws_100mmChanged() {}
    ImageDrawPresentationModels m_ImageDraws_100mm;

private:
    QMK_PM_LIST(PatternImageDrawPresentationModel, PatternImageDraws_mm)
    QMK_PM_PROPERTY_NO_VIEW(TextDrawPresentationModels, TextDraws_100mm, )
    QMK_PM_LIST(PatternTextDrawPresentationModel, PatternTextDraws_mm)
    QMK_PM_LIST(RectDrawDoublePresentationModel, AuxiliaryDraws_gunit)
    QMK_PM_PROPERTY_NO_VIEW(std::shared_ptr<AffineTransformPresentationModel>, AffineTransform, )
    // Stored directly by the window; only the user interface is told.
    QMK_PM_STORED_(std::shared_ptr<AffineTransformPresentationModel>, Affine_MtoV, , )
    QMK_PM_VIEW_(Affine_MtoV)
    QMK_PM_PROPERTY(std::shared_ptr<PatternPrintSettingsPanelPresentationModel>,
                    PatternPrintSettingsPanel, )

public:
    // The window's own colour adjustment panel, observed.
    std::shared_ptr<ColorSettingsPanelUserControlPresentationModel> getColorSettingsPanel() const {
        return m_ColorSettingsPanel;
    }
    void
    setColorSettingsPanel(std::shared_ptr<ColorSettingsPanelUserControlPresentationModel> panel);

protected:
    virtual void onColorSettingsPanelChanged() {}
    std::shared_ptr<ColorSettingsPanelUserControlPresentationModel> m_ColorSettingsPanel;

private:
    QMK_PM_VIEW_(ColorSettingsPanel)
    QMK_PM_CHILD(RectDoublePresentationModel, DrawArea_gunit)
    QMK_PM_CHILD(RectDoublePresentationModel, DisplayArea_gunit)
    QMK_PM_PROPERTY(bool, IsLoading, false)
    QMK_PM_PROPERTY(bool, TaskState, false)
};

} // namespace qmk::view_model

// The pattern print window over a pattern print model of its own: the
// preview of the pattern page (the paper fitted into the display area less
// 20 view units on each side, the page's items in points, a white paper
// rectangle, the preview images requested while the window is open), its
// settings panel and its own colour adjustment panel, the print through the
// checks, the confirmation (unless "ShowConfirmPrintingWindow" is off) and
// the progress window, and OK (IsSuccess) and Cancel. The opener keeps the
// pattern print model alive while the window is open. Main thread only.
#pragma once

#include "qmk/common/IAffineTransform.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModelBase.h"

#include <functional>
#include <memory>

namespace qmk::view_model {

class RectPresentationModel;

class PatternPrintWindowPresentationModel : public PatternPrintWindowPresentationModelBase {
public:
    // The print checks of a model over a parent (the margin and the
    // monochrome-media questions); true when the print may go on. The main
    // window's library installs them; without them nothing prints.
    using PrintCheck = std::function<bool(const model::MainModel&, VisualPresentationModel*)>;
    static void setPrintCheck(PrintCheck check);

    // The margin the paper keeps from each side of the display area.
    static constexpr double kMargin = 20.0;

    using PatternPrintWindowPresentationModelBase::PatternPrintWindowPresentationModelBase;
    ~PatternPrintWindowPresentationModel() override;

    // Constructed and initialised only.
    static std::shared_ptr<PatternPrintWindowPresentationModel>
    create(VisualPresentationModel* parent);
    // Ready to be shown over the model (which must not be empty).
    static std::shared_ptr<PatternPrintWindowPresentationModel>
    create(VisualPresentationModel* parent, const std::shared_ptr<model::MainModel>& model);

    void initialize() override;

    bool getIsSuccess() const { return IsSuccess; }
    // The model's image cache system; 0 without a model.
    model::ImageCacheSystemID getImageCacheSystemID() const;
    // Stops the model's image creation.
    void stopCreateImage();

    void updateImageAndDrawInfo();
    void updateAffineTransform();
    void updateDrawAreaSize();
    void updateImageDatas();
    void updateAuxiliaryDraws();

    // The declaration's receive lines, then the base's handling.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    void onWindowShowedFirstTime() override { updateImageAndDrawInfo(); }
    void onImageDraws_100mmChanged() override;
    void onTextDraws_100mmChanged() override;
    void onDisplayArea_gunitChanged() override { updateImageAndDrawInfo(); }

    void onStartPrint() override;
    void onOk() override;
    void onCancel() override;
    void onCancelImageTask() override;
    void onCheckTaskState() override;
    void onOpenPrintConfirmWindow() override;
    void onClosePrintConfirmWindow() override;
    void onOpenPrintProgressWindow() override;
    void onClosePrintProgressWindow() override;

private:
    // The layout setting's paper in 1/100 mm; none without one.
    std::shared_ptr<RectPresentationModel> paperRect() const;
    void updateIsLoading();
    // The display area's hook when the display or the draw area announces its size.
    void followAreaSize(model::Observable* source);

    bool IsSuccess = false;
    bool isPrintConfirmed = false;
    std::shared_ptr<common::IAffineTransform> convertUnitTransform;
};

} // namespace qmk::view_model

// The floating menu of a gallery-wrap frame in the print preview, placed
// around the main frame with its sides on the paper. Only trimming (through the gallery-wrap
// image-edit window) and rotating are offered, and only while the frame set has an image; slot
// sizes, inscribing and importing are neither shown nor enabled.
#pragma once

#include "qmk/presentation/preview/IPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"

namespace qmk::view_model {

class GWPrintPreviewFloatingMenuProcessor : public IPreviewFloatingMenuProcessor {
public:
    // None is owned; the mediator may be null.
    GWPrintPreviewFloatingMenuProcessor(model::MainMediator* mediator,
                                        const model::IGalleryWrapAccessor* galleryWrap,
                                        const model::IPrintSettingAccessor& printSetting,
                                        const IRotate90AnglePreviewCalculator& rotate90);

    // All zero without a frame set.
    model::Rect getDstRect_100mm() const override;
    bool getIsInscribed() const override { return false; }
    bool getCanTrim() const override;
    bool getCanRotate() const override;
    bool getCanSetImageSlotSize() const override { return false; }
    bool getCanSwitchInscribe() const override { return false; }
    bool getSlotSizeSettingVisibility() const override { return false; }
    Visibility getAddImageSlotVisibility() const override { return 2; }
    bool getSwitchInscribeVisibility() const override { return false; }
    void importImage(VisualPresentationModel*) override {}
    void setIsInscribe(bool) override {}
    void setImageSlotSize(const PaperSizeDataPresentationModel&, Rotate, const Action&) override {}
    // The image is turned by the main mediator's image update and render
    // services, which the mediator does not offer yet: nothing happens.
    void setRotate(model::RotateOperation operation) override;
    // Always the gallery-wrap image-edit window.
    void executeShowTrimWindow(const Action& showTrimWindow,
                               const Action& showGWImageEditWindow) override;
    const IRotate90AnglePreviewCalculator& getRotate90AnglePreviewCalculator() const override {
        return m_rotate90;
    }

private:
    const model::IGWFrameSetAccessor* getGWFrameSetAccessor() const;

    model::MainMediator* m_mediator;
    const model::IGalleryWrapAccessor* m_galleryWrap;
    const IRotate90AnglePreviewCalculator& m_rotate90;
};

} // namespace qmk::view_model

// The floating menu's rules and commands for ordinary pages: what the
// current image slot allows, importing an image into it, inscribing,
// rotating and resizing it through the use-case services (one service
// object per call), and the trim window for the trim command. Holds its
// three references only; they must outlive it.
#pragma once

#include "qmk/presentation/preview/IPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"

namespace qmk::model {
class ILayoutAccessor;
}

namespace qmk::view_model {

class DefaultPreviewFloatingMenuProcessor : public IPreviewFloatingMenuProcessor {
public:
    // The file types the import's open dialog offers.
    static const char* const kImageFileFilter;

    DefaultPreviewFloatingMenuProcessor(model::MainMediator& mediator,
                                        const model::ILayoutAccessor& layout,
                                        const IRotate90AnglePreviewCalculator& rotate90);

    model::Rect getDstRect_100mm() const override;
    bool getIsInscribed() const override;
    bool getCanTrim() const override;
    bool getCanRotate() const override;
    bool getCanSetImageSlotSize() const override;
    bool getCanSwitchInscribe() const override;
    bool getSlotSizeSettingVisibility() const override { return true; }
    Visibility getAddImageSlotVisibility() const override;
    bool getSwitchInscribeVisibility() const override { return true; }
    void importImage(VisualPresentationModel* parent) override;
    void setIsInscribe(bool isInscribe) override;
    void setImageSlotSize(const PaperSizeDataPresentationModel& size, Rotate angle,
                          const Action& openSizeWindow) override;
    void setRotate(model::RotateOperation operation) override;
    void executeShowTrimWindow(const Action& showTrimWindow,
                               const Action& showGWImageEditWindow) override;
    const IRotate90AnglePreviewCalculator& getRotate90AnglePreviewCalculator() const override {
        return rotate90_;
    }

private:
    bool currentSlotHasImage() const;

    model::MainMediator& mediator_;
    const model::ILayoutAccessor& layout_;
    const IRotate90AnglePreviewCalculator& rotate90_;
};

} // namespace qmk::view_model

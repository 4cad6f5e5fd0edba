// What the preview's floating menu may offer for the slot or frame it is
// shown beside, and the commands it carries out there.
#pragma once

#include "qmk/presentation/preview/PreviewForwardTypes.h"
#include "qmk/presentation/preview/PreviewTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <functional>

namespace qmk::model {
class Rect;
}

namespace qmk::view_model {

class IRotate90AnglePreviewCalculator;
class VisualPresentationModel;

class IPreviewFloatingMenuProcessor {
public:
    using Action = std::function<void()>;

    virtual ~IPreviewFloatingMenuProcessor() = default;

    // The rectangle (1/100 mm) beside which the menu is placed.
    virtual model::Rect getDstRect_100mm() const = 0;
    virtual bool getIsInscribed() const = 0;
    virtual bool getCanTrim() const = 0;
    virtual bool getCanRotate() const = 0;
    virtual bool getCanSetImageSlotSize() const = 0;
    virtual bool getCanSwitchInscribe() const = 0;
    virtual bool getSlotSizeSettingVisibility() const = 0;
    virtual Visibility getAddImageSlotVisibility() const = 0;
    virtual bool getSwitchInscribeVisibility() const = 0;
    // The parent window of the import.
    virtual void importImage(VisualPresentationModel* parent) = 0;
    virtual void setIsInscribe(bool isInscribe) = 0;
    virtual void setImageSlotSize(const PaperSizeDataPresentationModel& size, Rotate angle,
                                  const Action& done) = 0;
    virtual void setRotate(model::RotateOperation operation) = 0;
    // Runs the action that fits: the trim window or the gallery-wrap
    // image-edit window.
    virtual void executeShowTrimWindow(const Action& showTrimWindow,
                                       const Action& showGWImageEditWindow) = 0;
    virtual const IRotate90AnglePreviewCalculator& getRotate90AnglePreviewCalculator() const = 0;
};

} // namespace qmk::view_model

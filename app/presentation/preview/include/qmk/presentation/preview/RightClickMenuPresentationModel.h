// The preview's right-click menu: at each right click it builds the entries
// of the clicked slot (delete, copy, rotate, align, stacking order) or of
// the page beside the slots (a new image slot, paste, automatic
// arrangement) from the layout's state, asks the user interface to pop them
// up, and carries out the chosen entry through the use-case services.
#pragma once

#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/PreviewForwardTypes.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModelBase.h"

#include <functional>
#include <memory>

namespace qmk::model {
class Point;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;

class RightClickMenuPresentationModel : public RightClickMenuPresentationModelBase {
public:
    // Tells the main window whether the copied slot can be pasted; the main
    // window's library installs it (the preview does not link the window).
    using PasteAvailabilityHandler = std::function<void(MainWindowPresentationModel&, bool)>;

    using RightClickMenuPresentationModelBase::RightClickMenuPresentationModelBase;

    static std::shared_ptr<RightClickMenuPresentationModel> create(VisualPresentationModel* parent);
    static void setPasteAvailabilityHandler(PasteAvailabilityHandler handler);

    // Builds the entries for the click (in view points) and requests their
    // display; the slot type does not change the menu.
    void show(const model::PointDouble& point, bool isSlotArea, SlotType slotType);
    // The preview's model-to-view transform, to turn the click back into
    // page coordinates.
    void setAffineTransform(std::shared_ptr<AffineTransformPresentationModel> transform) {
        transform_ = std::move(transform);
    }
    std::shared_ptr<AffineTransformPresentationModel> getAffineTransform() const {
        return transform_;
    }

protected:
    void onSelectMenu(MenuItem item) override;

private:
    // The click position as a page point; none without the transform or
    // when it cannot be inverted.
    bool showPositionOnPage(model::Point& point) const;
    void copySlot(model::MainMediator& mediator);
    void pasteSlot(model::MainMediator& mediator);

    std::shared_ptr<AffineTransformPresentationModel> transform_;
};

} // namespace qmk::view_model

// The footer area of the main window: whether the current document can be
// printed, following the current layout information (default mode) or the
// gallery-wrap frame set (gallery-wrap mode). Main thread only.
#pragma once

#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class FooterAreaContextPresentationModel : public FooterAreaContextPresentationModelBase {
public:
    static std::shared_ptr<FooterAreaContextPresentationModel> create();

    // The frame set goes first, then the layout information is followed.
    void switchDefaultMode(const std::shared_ptr<model::LayoutInfo>& info);
    // The layout information goes first, then the frame set is followed.
    void switchGWMode(const std::shared_ptr<model::GWFrameSet>& frameSet);

protected:
    void onLayoutInfoChanged() override;
    void onGwFrameSetChanged() override;
    void onIsDefaultPrintEnableChanged() override;
    void onIsGWPrintEnableChanged() override;
};

} // namespace qmk::view_model

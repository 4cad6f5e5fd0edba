/*
 * Keeps the footer's print flag in step with one of two sources, a layout info or a gallery-wrap
 * frame set. Each switch method clears the other source before setting its own, and the change
 * handlers copy the held source's answer into IsPrintEnable. A handler whose own source is null
 * does nothing, so clearing a source leaves the flag as it was.
 */
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"

#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/layout/LayoutInfo.h"

namespace qmk::view_model {

std::shared_ptr<FooterAreaContextPresentationModel> FooterAreaContextPresentationModel::create() {
    return qmk::createInstance<FooterAreaContextPresentationModel,
                               FooterAreaContextPresentationModelBase>();
}

void FooterAreaContextPresentationModel::switchDefaultMode(
    const std::shared_ptr<model::LayoutInfo>& info) {
    setGwFrameSet(nullptr);
    setLayoutInfo(info);
}

void FooterAreaContextPresentationModel::switchGWMode(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    setLayoutInfo(nullptr);
    setGwFrameSet(frameSet);
}

void FooterAreaContextPresentationModel::onLayoutInfoChanged() {
    if (const auto info = getLayoutInfo()) {
        setIsPrintEnable(info->getIsExistEffectivePage());
    }
}

void FooterAreaContextPresentationModel::onGwFrameSetChanged() {
    if (const auto frameSet = getGwFrameSet()) {
        setIsPrintEnable(frameSet->getIsExistEffectiveFrame());
    }
}

void FooterAreaContextPresentationModel::onIsDefaultPrintEnableChanged() {
    // A layout change counts only while a layout info is held, so it cannot overrule the frame
    // set's answer in gallery-wrap mode.
    if (getLayoutInfo()) {
        setIsPrintEnable(getIsDefaultPrintEnable());
    }
}

void FooterAreaContextPresentationModel::onIsGWPrintEnableChanged() {
    if (getGwFrameSet()) {
        setIsPrintEnable(getIsGWPrintEnable());
    }
}

} // namespace qmk::view_model

/*
 * Puts the print-related questions to the user before a print and reports whether printing may go
 * on. The two check functions chain the question functions with &&, so the first one that returns
 * false ends the chain and the later messages are not shown. A question whose condition does not
 * apply returns true without a message; one that is shown lets the print go on only for the OK
 * answer.
 */
#include "qmk/presentation/mainwindow/PrintPreparation.h"

#include "qmk/core/gallerywrap/GWPreviewTypeUpdateService.h"
#include "qmk/core/layout/IDrawContentsPrintableCheckService.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

namespace qmk::view_model {

namespace {

using Answer = MessageBox::Result;

constexpr model::GWPreviewType kGalleryWrapPrintPreview = 1;

} // namespace

PrintPreparation::PrintPreparation(
    const model::IPrintable& printable, const model::IPrintSettingAccessor& printSetting,
    std::unique_ptr<service::IDrawContentsPrintableCheckService> contents,
    std::unique_ptr<service::GWPreviewTypeUpdateService> galleryWrapPreview,
    VisualPresentationModel* parent)
    : printable_(printable)
    , printSetting_(printSetting)
    , contents_(std::move(contents))
    , galleryWrapPreview_(std::move(galleryWrapPreview))
    , parent_(parent) {}

PrintPreparation::~PrintPreparation() = default;

// parent_ is tested first, so without a parent the result is false and no message is tried.
bool PrintPreparation::checkPrint() const {
    return parent_ && showBorderlessPlain() && showBlackBackPlain() &&
           showPortionsNotBePrintedAlert() && showMarginAlert() && showMonochromeMediaAlert();
}

bool PrintPreparation::checkPatternPrint() const {
    return parent_ && showMarginAlert() && showMonochromeMediaAlert();
}

bool PrintPreparation::showBorderlessPlain() const {
    if (!printSetting_.isCurrentMediaPlain() || !printable_.isApplyBorderlessPrint()) {
        return true;
    }
    return ResultMessageAction::showErrorMessageIfNecessary(
               parent_, MQTResult::BorderlessPlainPaperQuestion) == Answer::OK;
}

// This and the borderless question exclude each other: plain paper with borderless printing and a
// black blank area brings up the borderless question alone.
bool PrintPreparation::showBlackBackPlain() const {
    // Borderless plain paper was asked about already.
    if (!printSetting_.isCurrentMediaPlain() || printable_.isApplyBorderlessPrint() ||
        !printable_.isBlackBlankArea()) {
        return true;
    }
    return ResultMessageAction::showErrorMessageIfNecessary(
               parent_, MQTResult::BlackBackgroundPlainPaperQuestion) == Answer::OK;
}

bool PrintPreparation::showPortionsNotBePrintedAlert() const {
    // Without a check service the contents count as printable.
    const MQTResult result = contents_ ? contents_->canPrintAllDrawContents() : MQTResult::Success;
    if (result == MQTResult::Success) {
        return true;
    }
    // An invalid parameter stops the print silently; the other failures are shown to the user.
    if (result == MQTResult::InvalidParameter) {
        return false;
    }
    const Answer answer = ResultMessageAction::showErrorMessageIfNecessary(parent_, result);
    // Check is special only for the larger-paper result. It gives up this print even when there is
    // no preview service to update. For another result, Check reaches the last line and counts as
    // a refusal too.
    if (result == MQTResult::PrintLargerPaper && answer == Answer::Check) {
        // The check button shows the gallery wrap's print preview instead.
        if (galleryWrapPreview_) {
            galleryWrapPreview_->updatePreviewType(kGalleryWrapPrintPreview);
        }
        return false;
    }
    return answer == Answer::OK;
}

bool PrintPreparation::showMarginAlert() const {
    if (!printSetting_.isRecommended25mmMarginMedia() ||
        printSetting_.isRecommended25mmMarginCurrentPapersize()) {
        return true;
    }
    // Two result codes are passed here, unlike the other questions, and a single answer decides.
    return ResultMessageAction::showErrorMessageIfNecessary(parent_, MQTResult::MarginFirstQuestion,
                                                            MQTResult::MarginSecondQuestion) ==
           Answer::OK;
}

bool PrintPreparation::showMonochromeMediaAlert() const {
    if (!printSetting_.isRecommendedMonochromeMedia() || !printSetting_.isCurrentColorModeColor()) {
        return true;
    }
    return ResultMessageAction::showErrorMessageIfNecessary(
               parent_, MQTResult::MonochromeMediaQuestion) == Answer::OK;
}

} // namespace qmk::view_model

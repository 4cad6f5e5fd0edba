// The page edits, done by the page editor; each command holds the limits back
// until it is done.
#include "qmk/layout/LayoutPageCommands.h"

#include "LayoutLimitsHold.h"
#include "qmk/layout/LayoutPageEditor.h"

namespace qmk::model {

void LayoutPageCommands::changePage(bool next, const LayoutCompletion& completion) {
    // Turning the page changes the current slot and may refit it as well; the hold joins both into
    // one publication.
    LayoutLimitsHold hold(host_);
    pages_.changePage(next, completion);
}

void LayoutPageCommands::addPageAtNext(const LayoutCompletion& completion) {
    LayoutLimitsHold hold(host_);
    pages_.addPageAtNext(completion);
}

void LayoutPageCommands::addLastPage(const LayoutCompletion& completion) {
    LayoutLimitsHold hold(host_);
    pages_.addLastPage(completion);
}

void LayoutPageCommands::deletePage() {
    LayoutLimitsHold hold(host_);
    pages_.deletePage();
}

MQTResult LayoutPageCommands::addPageLayout(const LayoutCompletion& completion,
                                            const std::shared_ptr<LayoutTypeInfo>& type,
                                            unsigned rows, unsigned columns, bool flag) {
    LayoutLimitsHold hold(host_);
    return pages_.addPageLayout(completion, type, rows, columns, flag);
}

MQTResult LayoutPageCommands::addSelectedLayoutType(const std::shared_ptr<LayoutTypeInfo>& type,
                                                    const LayoutCompletion& completion) {
    // Takes no hold itself, because addPageLayout does. A second one would be harmless, as an
    // inner hold publishes nothing.
    return addPageLayout(completion, type, 0, 0, false);
}

bool LayoutPageCommands::needToCreateNewPageAndSlotToAssignImage() const {
    return pages_.needToCreateNewPageAndSlotToAssignImage();
}

void LayoutPageCommands::updatePrintSettingAndFitCurrentSlotToPrintableRect(
    const LayoutCompletion& completion) {
    // The completion runs inside the editor call, so the limits go out after both the caller's
    // print setting work and the refit.
    LayoutLimitsHold hold(host_);
    pages_.updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
}

void LayoutPageCommands::updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(
    const LayoutCompletion& completion) {
    // The editor may decide to do nothing; the limits are published all the same when this is the
    // outermost hold.
    LayoutLimitsHold hold(host_);
    pages_.updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(completion);
}

bool LayoutPageCommands::addLastPageWithPrototypeLayout(const ImageIDSets& imageIDSets,
                                                        const LayoutCompletion& completion) {
    LayoutLimitsHold hold(host_);
    // Mind the sense of the result: false means that the page was added, true that it was not.
    return pages_.addLastPageWithPrototypeLayout(imageIDSets, completion);
}

void LayoutPageCommands::fitCurrentSlotToPrintableRect() {
    LayoutLimitsHold hold(host_);
    pages_.fitCurrentSlotToPrintableRect();
}

} // namespace qmk::model

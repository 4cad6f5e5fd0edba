// The print settings area's roll paper: the roll paper option window it opens
// and answers, the roll chosen, its label and the width the layout follows.

#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"

#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/userdata/Favorite.h"

#include <functional>

namespace qmk::view_model {

namespace {

// Hands a roll paper change the mediator's roll paper update service and its
// slot modify service, made for this one change; without the mediator's
// services nothing changes.
void changeRollPaper(model::MainMediator& mediator,
                     const std::function<void(service::RollPaperUpdateService&,
                                              service::LayoutSlotModifyService*)>& change) {
    const auto rollPaper = door::rollPaperUpdateService(mediator);
    const auto slots = door::layoutSlotModifyService(mediator);
    // The slot service may be null and is passed on as a plain pointer that is good only during
    // the call, so a change must not keep it.
    if (rollPaper) {
        change(*rollPaper, slots.get());
    }
}

} // namespace

// Opens the option window on a copy of the current roll paper option and saves the option's
// values, against which onCloseRollPaperOptionWindow later decides whether there is anything to
// apply.
void PrintSettingsAreaPresentationModel::onShowRollPaperOption() {
    if (!getMediator()) {
        return;
    }
    auto window = RollPaperOptionWindowPresentationModel::create(this);
    auto copy = model::RollPaperOption::create();
    const auto current = getRollPaperOption();
    if (current) {
        *copy = *current;
        savedRollPaperOption_ = *current;
    } else {
        // With no current option a default one is the baseline, so values saved by an earlier
        // opening can't be compared by mistake.
        savedRollPaperOption_ = model::RollPaperOption();
    }
    window->setCopyRollPaperOption(copy);
    const auto printSetting = getPrintSetting();
    if (printSetting) {
        // Has to come before the window gets the print setting, since the window reads the
        // installed roll paper's name as soon as it is set.
        printSetting->updateRollPaperInfosInInputBins();
    }
    window->setPrintSetting(printSetting);
    // Comes last, so that the window already has its copy and print setting when the property
    // changes.
    setRollPaperOptionWindow(window);
}

// Applies the copy only when the window reports success and the copy's contents differ from the
// saved option. The window property is cleared in either case, so a cancelled window is let go
// too.
void PrintSettingsAreaPresentationModel::onCloseRollPaperOptionWindow() {
    const auto window = getRollPaperOptionWindow();
    const auto copy = window ? window->getCopyRollPaperOption() : nullptr;
    const auto mediator = getMediator();
    if (window && window->getIsSettingSuccess() && copy && *copy != savedRollPaperOption_ &&
        mediator) {
        if (const auto service = getPrintSettingOperationService()) {
            const auto slots = door::layoutSlotModifyService(*mediator);
            // Whether the layout has to be rearranged is worked out from the option as it was when
            // the window opened.
            service->changeRollPaperOption(copy, slots.get(),
                                           copy->getIsLayoutRearrangeNeeded(savedRollPaperOption_));
        }
    }
    setRollPaperOptionWindow(nullptr);
}

// Passes a chosen roll index to the update service, in the nesting category only. While the
// current favorite is being changed the index is ignored; having no main model or no favorite does
// not hold it back.
void PrintSettingsAreaPresentationModel::setForObservableCurrentRollPaperIndex(int32_t value,
                                                                               model::Observer*) {
    const auto mediator = getMediator();
    if (!mediator || getLayoutCategoryType() != model::kCategoryNesting) {
        return;
    }
    const auto mainModel = getModel();
    const auto favorite = mainModel ? mainModel->getFavorite() : nullptr;
    if (favorite && favorite->isChangingCurrentFavorite()) {
        return;
    }
    changeRollPaper(*mediator, [value](service::RollPaperUpdateService& rollPaper,
                                       service::LayoutSlotModifyService* slots) {
        rollPaper.changeCurrentRollPaperIndex(value, slots);
    });
}

void PrintSettingsAreaPresentationModel::onRollPaperInfoItemsChanged() {
    updateRollPaperSizeLabel();
    updateRollPaperOptions();
}

void PrintSettingsAreaPresentationModel::onCurrentRollPaperIndexChanged() {
    updateRollPaperSizeLabel();
}

// Takes the name from the accessor's current roll, not from the item list. No current roll empties
// the label, while a missing accessor leaves the old text.
void PrintSettingsAreaPresentationModel::updateRollPaperSizeLabel() {
    const auto accessor = getPrintSettingAccessor();
    if (!accessor) {
        return;
    }
    const auto roll = accessor->cloneCurrentRollPaperInfo();
    setCurrentRollPaperSizeLabel(roll ? roll->getName() : std::string());
}

void PrintSettingsAreaPresentationModel::updateRollPaperOptions() {
    std::vector<std::string> names;
    for (const auto& roll : getRollPaperInfoItems()) {
        // A null roll still adds an empty name, so that positions in the names match those in the
        // items: a list of A, null, B gives three names, the middle one empty.
        names.push_back(roll ? roll->getName() : std::string());
    }
    setRollPaperOptions(names);
}

// Refreshes the label in every category, but hands the option to the update service only when
// nesting.
void PrintSettingsAreaPresentationModel::applyRollPaperWidth() {
    updateRollPaperSizeLabel();
    const auto mediator = getMediator();
    if (!mediator || getLayoutCategoryType() != model::kCategoryNesting) {
        return;
    }
    changeRollPaper(*mediator, [this](service::RollPaperUpdateService& rollPaper,
                                      service::LayoutSlotModifyService* slots) {
        // The last argument is fixed at false here; nothing is compared with a saved option as it
        // is when the option window closes.
        rollPaper.changeRollPaperOption(getRollPaperOption(), slots, false);
    });
}

} // namespace qmk::view_model

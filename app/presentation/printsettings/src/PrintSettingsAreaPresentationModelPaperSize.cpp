// The print settings area's paper size list: its rows, the edit and history
// entries among them, the choice of one and what follows from it.

#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"

#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/TextSettingOperationService.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeItemType.h"
#include "qmk/printsettings/PrintSetting.h"

namespace qmk::view_model {

namespace {

// A row whose id contains this text anywhere counts as a history entry when the separators are
// placed; the other history checks here ask a service instead.
constexpr const char* kSelectHistoryMark = "_selectHistory";

} // namespace

std::string PrintSettingsAreaPresentationModel::makePaperSizeText(
    const PaperSizeDataPresentationModel& row) const {
    return row.paperSizeText();
}

// Rebuilds the shown list: the edit row, a separator, then the sizes in their given order, with a
// further separator after the last history entry and after the last custom size. The one separator
// object is added at each of these places, so a search by pointer can't tell them apart. Without a
// print setting the old list stays.
void PrintSettingsAreaPresentationModel::onPaperSizesChanged() {
    const auto printSetting = getPrintSetting();
    if (!printSetting) {
        return;
    }
    const auto sizes = getPaperSizes();
    const size_t histories = printSetting->getSelectHistoryPaperSizeIds().size();
    const size_t customs = printSetting->getCustomPaperSizes().size();
    PaperSizeDataPresentationModels rows;
    // Room for the edit row and the first separator, plus one more separator when only history
    // entries or only custom sizes exist, or two when both do. With 10 sizes, 2 histories and 1
    // custom size that is 10 + 2 + 2 = 14. This is capacity only; the rows themselves decide where
    // separators go.
    rows.reserve(sizes.size() + 2 + ((histories > 0) != (customs > 0) ? 1 : 0) +
                 (histories > 0 && customs > 0 ? 2 : 0));
    rows.push_back(editSizeRow_);
    rows.push_back(separatorRow_);
    std::shared_ptr<PaperSizeDataPresentationModel> lastHistory;
    std::shared_ptr<PaperSizeDataPresentationModel> lastCustom;
    // The last row of each kind has to be known before the list is filled, hence a pass of its
    // own.
    for (const auto& row : sizes) {
        if (!row) {
            continue;
        }
        if (row->getId().find(kSelectHistoryMark) != std::string::npos) {
            lastHistory = row;
        }
        if (row->getIsCustom()) {
            lastCustom = row;
        }
    }
    // The formatter holds this model by plain pointer, so it may run only while the model is
    // alive.
    const auto formatter = [this](const PaperSizeDataPresentationModel& row) {
        return makePaperSizeText(row);
    };
    for (const auto& row : sizes) {
        if (!row) {
            continue;
        }
        row->setDisplayNameFormatter(formatter);
        rows.push_back(row);
        if (row == lastHistory) {
            rows.push_back(separatorRow_);
        }
        if (row == lastCustom) {
            rows.push_back(separatorRow_);
        }
    }
    setPaperSizeItems(rows);
}

// Takes a choice made in the list. The edit row is not a size, so it never reaches the service;
// onSelectedPaperSize acts on it.
void PrintSettingsAreaPresentationModel::setForObservableCurrentPaperSize(
    std::shared_ptr<PaperSizeDataPresentationModel> value, model::Observer*) {
    if (value && value->getItemType() == PaperSizeItemType::EditSize) {
        return;
    }
    // Raised before the service is called, so that anything the call sets off already finds it
    // set.
    isPaperSizeChosenInList_ = true;
    if (const auto service = getPrintSettingOperationService()) {
        service->changeCurrentPaperSize(value ? value->getModel() : nullptr);
        if (value && service->isSelectHistoryPaperSize(value->getId())) {
            notifyForViewModelPaperSizeItemsChanged(true);
        }
    }
}

// Follows up a selection in one of two ways: a size is recorded in the history and made current by
// index, while the edit row opens the paper size window and takes over the size that is current
// afterwards.
void PrintSettingsAreaPresentationModel::onSelectedPaperSize() {
    const auto current = getCurrentPaperSize();
    if (!current) {
        return;
    }
    if (current->getItemType() != PaperSizeItemType::EditSize) {
        const auto history = getSelectHistoryService();
        if (!history) {
            return;
        }
        // Selecting the same plain size again does nothing, but a history entry goes through even
        // when its id is the one stored last.
        const bool isHistory = history->isSelectHistoryPaperSize(current->getId());
        if (!isHistory && current->getId() == lastSelectedPaperSizeId_) {
            return;
        }
        lastSelectedPaperSizeId_ = current->getId();
        const int32_t index = history->getSelectPaperSizeIndex(current->getId());
        // A negative index changes neither the current size nor the history, and leaves the
        // chosen-in-list flag up for the next selection that has an index.
        if (index >= 0) {
            updateCurrenPaperSizeIndex(index);
            history->addSelectHistoryPaperSizeIdsAtIndex(index, isPaperSizeChosenInList_);
            isPaperSizeChosenInList_ = false;
        }
        return;
    }
    const auto printSetting = getPrintSetting();
    if (!printSetting) {
        return;
    }
    // The size and its id are kept from before the window is shown, to tell afterwards whether the
    // size was replaced.
    const auto before = printSetting->getCurrentPaperSize();
    lastSelectedPaperSizeId_ = before ? before->getId() : std::string();
    showPaperSizeSettingWindow();
    const auto after = printSetting->getCurrentPaperSize();
    if (!after) {
        return;
    }
    setCurrentPaperSize(PaperSizeDataPresentationModel::convert(after));
    // Covers a new object carrying the id already stored, which onCurrentPaperSizeChanged passes
    // over because it compares ids only.
    if (after->getId() == lastSelectedPaperSizeId_ && after != before) {
        updateCurrenPaperSizeIndex(getIndexOfPaperSize(getCurrentPaperSize()));
    }
    // An empty id makes onCurrentPaperSizeChanged do nothing until a later selection stores one
    // again.
    lastSelectedPaperSizeId_.clear();
}

// Passes a change of the current size on to onSelectedPaperSize, but only when an id is stored and
// the new one differs from it. The edit row and history entries are left out.
void PrintSettingsAreaPresentationModel::onCurrentPaperSizeChanged() {
    const auto current = getCurrentPaperSize();
    if (current == editSizeRow_) {
        return;
    }
    if (current) {
        const auto history = getSelectHistoryService();
        if (history && history->isSelectHistoryPaperSize(current->getId())) {
            return;
        }
    }
    if (lastSelectedPaperSizeId_.empty()) {
        return;
    }
    if (current && current->getId() != lastSelectedPaperSizeId_) {
        onSelectedPaperSize();
    }
}

int32_t PrintSettingsAreaPresentationModel::getIndexOfPaperSize(
    const std::shared_ptr<PaperSizeDataPresentationModel>& row) const {
    const auto printSetting = getPrintSetting();
    if (!printSetting) {
        return -1;
    }
    return printSetting->getIndexOfPaperSize(PaperSizeDataPresentationModel::convert(row));
}

// Makes the size at the index current, then moves header and footer to suit. The position is asked
// for after the index has changed, so that it can follow the new size. Without a layout or
// mediator the index still changes and the position stays.
void PrintSettingsAreaPresentationModel::updateCurrenPaperSizeIndex(int32_t index) {
    const auto update = getPrintSettingUpdateService();
    if (!update) {
        return;
    }
    update->changeCurrentPaperSizeIndex(index);
    const auto layout = getLayoutModifier();
    const auto mediator = getMediator();
    if (!layout || !mediator) {
        return;
    }
    const auto position = layout->headerFooterPositionBasedOnPaperSizeAndOrientation();
    if (mediator) {
        if (const auto text = door::textSettingOperationService(*mediator)) {
            text->setHeaderFooterPosition(position);
        }
    }
}

void PrintSettingsAreaPresentationModel::updatePaperSizeEnable() {
    if (!getPrintSetting()) {
        return;
    }
    // Only the standard category together with fit to roll turns the paper size off; either one
    // alone leaves it on.
    setIsPaperSizeEnabled(!(getLayoutCategoryType() == model::kCategoryStandard && getIsFitRoll()));
}

} // namespace qmk::view_model

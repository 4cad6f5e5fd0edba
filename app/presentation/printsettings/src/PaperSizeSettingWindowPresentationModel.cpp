/*
 * Edits the list of custom paper sizes on clones, so that the changes are handed over only when
 * the user commits. initPaperSizes builds the rows from the accessor; adding, editing and removing
 * change the rows and raise the edited flag; onCommit passes the data of the remaining rows to the
 * print setting service. The edit window is opened and closed by two handlers that share
 * editMode_, which tells whether the result belongs to the selected row or to a new one. Mediator
 * and accessor are held weakly and locked at each use.
 */
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"

#include "qmk/common/Environment.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include <algorithm>

namespace qmk::view_model {

namespace {

constexpr const char* SIZE_FORMAT_ID = "IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE";

std::string makePaperSizeText(const PaperSizeDataPresentationModel& row) {
    const std::string name = row.getName();
    const model::Size100mm size = row.fixedFormPaperSizeValue_100mm();
    // A row without a name or without one of its sides gets an empty text; both sides are
    // dereferenced below.
    if (name.empty() || !size.getWidth() || !size.getHeight()) {
        return {};
    }
    return model::ResourceManager::getString(
        SIZE_FORMAT_ID, {size.getWidth()->getText(), size.getHeight()->getText()});
}

// Expects a range whose minimum is not above its maximum. With 10000 to 50000, a value of 5000
// becomes 10000 and 60000 becomes 50000.
int32_t limitToRange(int32_t value, const model::Range& range) {
    return std::min(std::max(value, range.getMin()), range.getMax());
}

} // namespace

std::shared_ptr<PaperSizeSettingWindowPresentationModel>
PaperSizeSettingWindowPresentationModel::create(VisualPresentationModel* owner,
                                                PaperSizeSettingWidowType type) {
    auto window = qmk::createInstance<PaperSizeSettingWindowPresentationModel,
                                      PaperSizeSettingWindowPresentationModelBase>(owner);
    window->type_ = type;
    return window;
}

PaperSizeSettingWindowPresentationModel::~PaperSizeSettingWindowPresentationModel() {
    mediator_.reset();
    accessor_.reset();
    workingCopies_.clear();
}

void PaperSizeSettingWindowPresentationModel::initialize() {
    PaperSizeSettingWindowPresentationModelBase::initialize();
    setForSelfHasEdited(false);
}

void PaperSizeSettingWindowPresentationModel::initPaperSizes(
    const std::shared_ptr<model::MainMediator>& mediator,
    const std::shared_ptr<model::IPrintSettingAccessor>& accessor) {
    mediator_ = mediator;
    accessor_ = accessor;
    PaperSizeRows rows;
    if (accessor) {
        for (const auto& copy : accessor->cloneAllCustomPaperSizes()) {
            auto row = PaperSizeDataPresentationModel::create();
            // The clone is attached before the formatter is set, because setting the formatter
            // runs it at once on the row's current data.
            row->setModel(copy);
            row->setDisplayNameFormatter(makePaperSizeText);
            rows.push_back(row);
            // The window holds its own reference to each clone until it is destroyed.
            workingCopies_.push_back(copy);
        }
    }
    setPaperSizes(rows);
}

bool PaperSizeSettingWindowPresentationModel::getCustomPaperSizeRanges_100mm(
    std::pair<model::Range, model::Range>& ranges) const {
    const auto accessor = accessor_.lock();
    if (!accessor) {
        return false;
    }
    // Slot sizes have limits of their own, so the window type picks the pair. Widths come first,
    // heights second; when false is returned, ranges is left as it was.
    ranges = type_ == PaperSizeSettingWidowType::PaperSize
                 ? accessor->customPaperSizeRanges_100mm()
                 : accessor->slotCustomPaperSizeRanges_100mm();
    return true;
}

bool PaperSizeSettingWindowPresentationModel::onWindowClose() {
    if (!getHasEdited()) {
        return false;
    }
    // True means that the user chose to keep the changes; without edits the question is not asked.
    return ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::DropChangesQuestion) !=
           ResultMessageAction::Result::OK;
}

void PaperSizeSettingWindowPresentationModel::onCommit() {
    // An unchanged list is closed without calling the service.
    if (!getHasEdited()) {
        close();
        return;
    }
    const auto mediator = mediator_.lock();
    const auto service = mediator ? door::printSettingOperationService(*mediator) : nullptr;
    // Without a mediator there is no service to write with, so the window just closes.
    if (!service) {
        close();
        return;
    }
    std::vector<std::shared_ptr<model::PaperSizeData>> sizes;
    for (const auto& row : getPaperSizes()) {
        // Only rows that have data are collected. Reading the rows and not workingCopies_ is what
        // drops a removed size, whose clone is still held there.
        if (auto data = row ? row->getModel() : nullptr) {
            sizes.push_back(std::move(data));
        }
    }
    // Sizes that could not be written are still in use: the user is told
    // they will not come back at the next start.
    ResultMessageAction::showErrorMessageIfNecessary(this, service->updateCustomPaperSizes(sizes));
    close();
}

void PaperSizeSettingWindowPresentationModel::onCancel() {
    if (getHasEdited() &&
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::DropChangesQuestion) !=
            ResultMessageAction::Result::OK) {
        return;
    }
    close();
}

void PaperSizeSettingWindowPresentationModel::onAdd() {
    // Both edit window handlers read this flag later, so it has to be set before the window is
    // opened.
    editMode_ = false;
    // Counts the rows in the window, uncommitted ones included. With a limit of 50, the 50th size
    // can still be added and the next one is refused with a message.
    if (getPaperSizes().size() >=
        static_cast<size_t>(model::PrintSettingUtility::MAX_NUMBER_OF_CUSTOM_PAPER_SIZES)) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::TooManyPaperSizes);
        return;
    }
    openPaperSizeEditWindow();
}

void PaperSizeSettingWindowPresentationModel::onEdit() {
    editMode_ = true;
    openPaperSizeEditWindow();
}

void PaperSizeSettingWindowPresentationModel::onRemove() {
    auto rows = getPaperSizes();
    const int32_t index = getSelectedIndex();
    // The index is negative or stale when nothing is selected, and it must be checked before it
    // serves as an offset into the rows.
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
        return;
    }
    setHasEdited(true);
    rows.erase(rows.begin() + index);
    setPaperSizes(rows);
}

void PaperSizeSettingWindowPresentationModel::onOpenPaperSizeEditWindow() {
    const auto rows = getPaperSizes();
    const int32_t index = getSelectedIndex();
    const std::shared_ptr<PaperSizeDataPresentationModel> selected =
        index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[index] : nullptr;
    // Adding works without a selection, but editing has nothing to load without one.
    if (editMode_ && !selected) {
        return;
    }
    auto window = PaperSizeEditWindowPresentationModel::create(this, accessor_.lock());
    window->setUnitType(model::Environment::unitType());
    if (editMode_) {
        // Lets the edit window leave this row out of its duplicate name test.
        window->setTargetCustomPaperSizeID(selected->getId());
    }
    window->setCustomPaperSizes(rows);
    std::pair<model::Range, model::Range> ranges;
    // Returning here comes before setPaperSizeEditWindow, so no edit window appears when the
    // limits cannot be read.
    if (!getCustomPaperSizeRanges_100mm(ranges)) {
        return;
    }
    const model::Range& widths = ranges.first;
    const model::Range& heights = ranges.second;
    window->setMinWidth_100mm(model::Length100mm::createForMin(widths.getMin(), false));
    window->setMinHeight_100mm(model::Length100mm::createForMin(heights.getMin(), false));
    window->setMaxWidth_100mm(model::Length100mm::createForMax(widths.getMax(), false));
    window->setMaxHeight_100mm(model::Length100mm::createForMax(heights.getMax(), false));
    // A new size starts at 21000 by 29700, which is A4 in hundredths of a millimetre, unless the
    // selected row offers a size.
    int32_t width = 21000;
    int32_t height = 29700;
    const model::Size100mm size =
        selected ? selected->fixedFormPaperSizeValue_100mm() : model::Size100mm();
    if (editMode_) {
        window->setName(selected->getName());
    }
    // Editing takes the row's own size; a missing side counts as 0 and is raised to the minimum.
    // Adding borrows the selected row's size only if it is not empty, and leaves the name to the
    // user.
    if (editMode_ || (selected && !size.isEmpty())) {
        width = limitToRange(size.getWidth() ? size.getWidth()->getValue() : 0, widths);
        height = limitToRange(size.getHeight() ? size.getHeight()->getValue() : 0, heights);
    }
    window->setWidth_100mm(model::Length100mm::create(width, false));
    window->setHeight_100mm(model::Length100mm::create(height, false));
    setPaperSizeEditWindow(window);
}

void PaperSizeSettingWindowPresentationModel::onClosePaperSizeEditWindow() {
    const auto window = getPaperSizeEditWindow();
    if (window && window->getIsOK()) {
        auto rows = getPaperSizes();
        std::shared_ptr<PaperSizeDataPresentationModel> target;
        if (editMode_) {
            const int32_t index = getSelectedIndex();
            // The selection is read again at closing time; if it no longer names a row, target
            // stays null and nothing is changed.
            if (index >= 0 && static_cast<size_t>(index) < rows.size()) {
                target = rows[index];
            }
        } else if (const auto accessor = accessor_.lock()) {
            target = PaperSizeDataPresentationModel::create();
            auto data = model::PaperSizeData::create();
            target->setModel(data);
            // New data is held in the same way as the clones made by initPaperSizes.
            workingCopies_.push_back(data);
            target->setId(accessor->generateCustomPaperSizeID());
            target->setIsCustom(true);
            rows.push_back(target);
        }
        if (target) {
            setHasEdited(true);
            target->setName(window->getName());
            // A new row has no formatter yet; for an edited row this forms the display name again.
            target->setDisplayNameFormatter(makePaperSizeText);
            if (const auto data = target->getModel()) {
                data->setFixedFormPaperSize_100mm(model::Size100mm::create(
                    window->widthValue_100mm(), window->heightValue_100mm()));
            }
            setPaperSizes(rows);
        }
    }
    // Done for every outcome, and only after the window's values have been read.
    setPaperSizeEditWindow(nullptr);
}

} // namespace qmk::view_model

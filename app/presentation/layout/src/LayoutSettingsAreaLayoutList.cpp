/*
 * Builds the rows of the layout list and carries out what the user picks there. select() is the
 * centre: it notes the layout in force, asks for confirmation where needed, then either opens a
 * dialog for an operation row or passes a layout to changeLayoutType(). The area holds the current
 * row and the offered rows, so the methods here read and write them there. A refused or cancelled
 * choice has to put the previous row back, because the list already shows the new one.
 */
#include "LayoutSettingsAreaLayoutList.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/core/layout/LayoutTypeUpdateService.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/IndexLayout.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/framework/MessageBox.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaMainWindow.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"
#include "qmk/vocabulary/MQTResult.h"

#include <algorithm>
#include <string>

namespace qmk::view_model {
namespace {

// The registered layouts whose own file could not be read while a choice was
// applied (kept aside, the category's first layout in their place), named
// once.
void tellUnreadableRegisteredLayouts(VisualPresentationModel* parent,
                                     const std::shared_ptr<model::MainModel>& mainModel) {
    // Without a main model there is no accessor to ask, and nothing is told.
    const model::ILayoutAccessor* layout = mainModel ? mainModel->getLayoutAccessor() : nullptr;
    if (!layout) {
        return;
    }
    const auto unreadable = layout->takeUnreadableRegisteredLayouts();
    std::string text;
    // Two separate findings can share one box: the flag stands for the list of registered layouts,
    // the names for single layouts. If both occur, a line break parts the two texts.
    if (unreadable.first) {
        text = model::ResourceManager::getString(
            "IDS_MESSAGE_WARNING_REGISTERED_LAYOUT_LIST_UNREADABLE");
    }
    if (!unreadable.second.empty()) {
        std::string names;
        // Every name but the last goes through the delimiter string and gets a space after it. For
        // A, B and C, the first two are formatted that way and C is added bare.
        for (size_t i = 0; i < unreadable.second.size(); ++i) {
            names += i + 1 < unreadable.second.size()
                         ? model::ResourceManager::getString("IDS_ANY_DELIMITER",
                                                             {unreadable.second[i]}) +
                               " "
                         : unreadable.second[i];
        }
        text += (text.empty() ? "" : "\n") +
                model::ResourceManager::getString(
                    "IDS_MESSAGE_WARNING_REGISTERED_LAYOUT_UNREADABLE", {names});
    }
    if (!text.empty()) {
        MessageBox::show(parent, text, std::string(), MessageBox::Button::OK,
                         MessageBox::Image::Warning, MessageBox::Result::None);
    }
}

// A new layout-setting operation service of the mediator, or none.
std::unique_ptr<application_service::LayoutSettingOperationService>
layoutSettingOperations(const std::shared_ptr<model::MainMediator>& mediator) {
    if (!mediator) {
        return nullptr;
    }
    return door::layoutSettingOperationService(*mediator);
}

} // namespace

LayoutSettingsAreaLayoutList::LayoutSettingsAreaLayoutList(
    LayoutSettingsAreaPresentationModel& area)
    : m_area(area) {}

// These three rows are made once and reused whenever the list is rebuilt. selectOperationRow()
// depends on that, since it looks for a row by pointer. Until this has run the pointers are null,
// and updateItems() leaves those rows out.
void LayoutSettingsAreaLayoutList::initialize() {
    m_separatorItem =
        LayoutTypeInfoPresentationModel::create(LayoutSettingsAreaPresentationModel::kSeparatorRow);
    m_indexLayoutItem = LayoutTypeInfoPresentationModel::create(
        LayoutSettingsAreaPresentationModel::kIndexLayoutRow);
    m_registerLayoutItem = LayoutTypeInfoPresentationModel::create(
        LayoutSettingsAreaPresentationModel::kRegisterLayoutRow);
}

void LayoutSettingsAreaLayoutList::updateItems() {
    const auto presets = m_area.getRegisteredPresetLayoutTypes();
    // Without presets the area keeps the rows it had, rather than showing a list of operation rows
    // alone.
    if (presets.empty()) {
        return;
    }
    LayoutSettingsAreaPresentationModel::LayoutTypeItems items;
    if (const auto custom = m_area.getCustomLayoutTypeInfo()) {
        items.push_back(custom);
    }
    items.insert(items.end(), presets.begin(), presets.end());
    const auto registered = m_area.getRegisteredCustomLayoutTypes();
    items.insert(items.end(), registered.begin(), registered.end());
    if (m_separatorItem) {
        items.push_back(m_separatorItem);
    }
    const auto category = m_area.getCurrentLayoutCategoryType();
    // A missing category counts as not arranging, so the index layout row is left out then.
    if (m_indexLayoutItem && !m_area.getIsBorderlessLayout() && category &&
        category->getTypeID() == model::kCategoryArrange) {
        items.push_back(m_indexLayoutItem);
    }
    if (m_registerLayoutItem) {
        items.push_back(m_registerLayoutItem);
    }
    m_area.setRegisteredLayoutTypeItems(std::move(items));
}

// Decides whether the question is asked at all. The register row never asks here and the index
// layout row always does; another row asks when its layout differs from the one in force.
bool LayoutSettingsAreaLayoutList::needsConfirmation(
    model::LayoutType selectedType, const std::shared_ptr<model::LayoutTypeInfo>& current,
    const std::shared_ptr<model::LayoutTypeInfo>& selected) const {
    if (selectedType == LayoutSettingsAreaPresentationModel::kRegisterLayoutRow) {
        return false;
    }
    if (selectedType == LayoutSettingsAreaPresentationModel::kIndexLayoutRow) {
        return true;
    }
    if (!selected) {
        return false;
    }
    if (!current) {
        return true;
    }
    // The ID alone does not settle it: two layouts with the same ID but different names still
    // count as different. Choosing the layout already in force asks nothing.
    return selected->getLayoutID() != current->getLayoutID() ||
           selected->getName() != current->getName();
}

// Answers from the preferences where they suffice and shows the dialog otherwise. The return value
// means something only while canceled is false, so callers must test that first.
bool LayoutSettingsAreaLayoutList::confirm(const std::shared_ptr<model::LayoutTypeInfo>& selected,
                                           bool& canceled) {
    canceled = false;
    const common::Preferences* preferences = common::Preferences::getStandard();
    // Without preferences all three settings are false. The layout is then added as a page without
    // a question if that is possible, and the dialog appears if it is not.
    const bool showConfirm =
        preferences && preferences->getBoolValue("ShowConfirmRegisteredLayoutApply", false);
    bool applyAllPages =
        preferences && preferences->getBoolValue("RegisteredLayoutApplyAllPages", false);
    bool addNewPages =
        preferences && preferences->getBoolValue("RegisteredLayoutAddNewPages", false);
    bool canAdd = false;
    if (const auto mediator = m_area.getMediator()) {
        if (auto service = door::layoutTypeUpdateService(*mediator)) {
            canAdd = service->canAddPageLayout(selected);
        }
    }
    // With the question switched off, applying to all pages wins, then adding a page if the
    // service allows it. When pages are to be added but cannot be, the code falls through and asks
    // after all.
    if (!showConfirm) {
        if (applyAllPages) {
            return false;
        }
        if (canAdd) {
            return true;
        }
    }
    // Adding is impossible, so the dialog starts with replacing all pages, whatever the
    // preferences said.
    if (!canAdd) {
        applyAllPages = true;
        addNewPages = false;
    }
    const auto answer = ResultMessageAction::showConfirmToApplyRegisteredLayoutDialog(
        &m_area, MQTResult::ApplyLayoutQuestion, true, canAdd, &applyAllPages, &addNewPages);
    if (answer == MessageBox::Result::OK) {
        // The dialog receives applyAllPages by pointer, so this reads the user's answer and not
        // just the preference.
        return !applyAllPages;
    }
    canceled = true;
    return false;
}

// The order matters: the previous row is worked out from the layout before anything changes, and
// confirmation comes before the row types are told apart. asPage stays false when no question was
// needed.
void LayoutSettingsAreaLayoutList::select() {
    const auto layout = m_area.getLayout();
    if (!layout) {
        return;
    }
    const auto current = layout->getCurrentLayoutTypeInfo();
    const auto previousItem = LayoutTypeInfoPresentationModel::convert(current);
    const auto selected = m_area.getCurrentLayoutTypeInfo();
    const auto mediator = m_area.getMediator();
    // Without a row or a mediator nothing is asked: the selection returns.
    if (!mediator || !selected) {
        m_area.setCurrentLayoutTypeInfo(previousItem);
        return;
    }
    const model::LayoutType selectedType = selected->getType();
    const auto selectedModel = selected->getModel();
    bool asPage = false;
    if (needsConfirmation(selectedType, current, selectedModel)) {
        bool canceled = false;
        asPage = confirm(selectedModel, canceled);
        if (canceled) {
            m_area.setCurrentLayoutTypeInfo(previousItem);
            return;
        }
    }
    // The customizing row has no further action here, and the list stays on it.
    if (selectedType == model::LayoutTypeCustomizing) {
        return;
    }
    if (selectedType == LayoutSettingsAreaPresentationModel::kIndexLayoutRow) {
        // The operation row must not remain the current entry while its dialog is open, so the
        // previous one returns first. It is set once more if the dialog ends without success.
        m_area.setCurrentLayoutTypeInfo(previousItem);
        if (!showIndexLayoutSettingsWindow(asPage)) {
            m_area.setCurrentLayoutTypeInfo(previousItem);
        }
        return;
    }
    if (selectedType == LayoutSettingsAreaPresentationModel::kRegisterLayoutRow) {
        m_area.setCurrentLayoutTypeInfo(previousItem);
        std::shared_ptr<model::LayoutTypeInfo> chosen;
        showLayoutRegisterWindow(current, chosen);
        // chosen is filled through the apply callback of the register window. It stays null after
        // a cancel, and then the layout in force is left alone.
        if (!chosen) {
            m_area.setCurrentLayoutTypeInfo(previousItem);
            return;
        }
        changeLayoutType(chosen, false, false, previousItem);
        return;
    }
    // Catches rows that are no layout, such as the separator, so changeLayoutType() below gets a
    // real model.
    if (selected->getIsOperation() || !selectedModel) {
        m_area.setCurrentLayoutTypeInfo(previousItem);
        return;
    }
    changeLayoutType(selectedModel, true, asPage, previousItem);
}

// Asks the service for the change and restores the previous row if it is refused. previous must be
// the row of the layout in force before the selection.
void LayoutSettingsAreaLayoutList::changeLayoutType(
    const std::shared_ptr<model::LayoutTypeInfo>& type, bool apply, bool addAsPageLayout,
    const std::shared_ptr<LayoutTypeInfoPresentationModel>& previous) {
    auto service = layoutSettingOperations(m_area.getMediator());
    if (!service) {
        m_area.setCurrentLayoutTypeInfo(previous);
        return;
    }
    const MQTResult result = service->changeCurrentLayoutType(type, apply, addAsPageLayout);
    // The service is let go before the message boxes below, so it is not held while one is open.
    service.reset();
    // Told whatever the result, since a layout file can prove unreadable even in a change that
    // succeeds.
    tellUnreadableRegisteredLayouts(&m_area, m_area.getModel());
    if (result == MQTResult::Success) {
        return;
    }
    // Some pages were added, so the new row stays current and only the limit is reported.
    if (result == MQTResult::PagesPartlyAdded) {
        ResultMessageAction::showErrorMessageIfNecessary(&m_area, MQTResult::AddPageLimited);
        return;
    }
    ResultMessageAction::showErrorMessageIfNecessary(&m_area, MQTResult::LayoutChangeRefused);
    m_area.setCurrentLayoutTypeInfo(previous);
}

void LayoutSettingsAreaLayoutList::selectOperationRow(
    const std::shared_ptr<LayoutTypeInfoPresentationModel>& row) {
    // Only a row the list offers now (the index layout's is there only
    // while arranging without borderless).
    const auto rows = m_area.getRegisteredLayoutTypeItems();
    if (!row || !m_area.getLayout() || std::find(rows.begin(), rows.end(), row) == rows.end()) {
        return;
    }
    // Held as the chosen row only for the selection, which puts the page's
    // own entry back before it opens the dialog.
    m_area.setForSelfCurrentLayoutTypeInfo(row);
    select();
}

bool LayoutSettingsAreaLayoutList::showIndexLayoutSettingsWindow(bool addAsPageLayout) {
    const auto layout = m_area.getLayout();
    if (!layout) {
        return false;
    }
    const auto window = IndexLayoutSettingsWindowPresentationModel::create(
        &m_area, layout->createDefaultIndexLayout());
    m_area.setIndexLayoutSettingsWindow(window);
    // The result is read as soon as the setter returns, so the dialog must have been shown and
    // closed within that call.
    if (!window->getIsSuccess()) {
        return false;
    }
    if (auto service = layoutSettingOperations(m_area.getMediator())) {
        const auto mainWindow = m_area.getMainWindow();
        // Without a main window the index preview counts as not shown.
        const bool indexPreview = mainWindow && mainWindow->getAreaCurrentPreviewType() == 1;
        const auto index = window->getCopyIndexLayout();
        service->changeIndexLayout(index->getRows(), index->getColumns(), indexPreview,
                                   addAsPageLayout);
    }
    return true;
}

bool LayoutSettingsAreaLayoutList::showLayoutRegisterWindow(
    const std::shared_ptr<model::LayoutTypeInfo>& current,
    std::shared_ptr<model::LayoutTypeInfo>& chosen) {
    const auto mainModel = m_area.getModel();
    const model::ILayoutAccessor* accessor = mainModel ? mainModel->getLayoutAccessor() : nullptr;
    if (!accessor) {
        return false;
    }
    // Only the layout in force is passed as in use, and only if it is a user setting; the window
    // then refuses to delete it.
    LayoutRegisterWindowPresentationModel::LayoutTypes inUse;
    if (current && current->isUserSettingLayout()) {
        inUse.push_back(current);
    }
    const auto window = LayoutRegisterWindowPresentationModel::create(
        &m_area, accessor->cloneRegisteredCustomLayoutTypes(), inUse);
    // OK writes the layouts while the window is open: a file that cannot be
    // written is told there, and nothing unwritten is listed.
    window->setApply([this, &chosen](const auto& items) {
        // chosen is captured by reference, so the callback may run only while this call lasts.
        // Without a mediator the result is Nothing: the window closes, chosen stays null and
        // select() restores the previous row.
        const auto mediator = m_area.getMediator();
        return mediator ? door::updateRegisteredLayouts(*mediator, items, &chosen)
                        : MQTResult::Nothing;
    });
    // The callback has to be in place before this, because the window's result is read directly
    // afterwards.
    m_area.setLayoutRegisterWindow(window);
    return window->getIsSettingSuccess();
}

} // namespace qmk::view_model

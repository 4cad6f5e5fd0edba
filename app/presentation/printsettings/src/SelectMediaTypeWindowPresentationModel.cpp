/*
 * Lets the user pick an input bin by the media installed in it. Each bin becomes a row with
 * ready-made texts, and the first usable row is selected at the start. OK copies the selected
 * row's bin id, media type and roll paper into the results, while cancelling or closing the window
 * empties them. An opener can therefore tell from an empty bin id that nothing was chosen.
 */
#include "qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::view_model {

namespace {

// Turns one bin into a row. A bin without media still gets a row, showing the text for none, but a
// disabled one that onOk will not accept.
std::shared_ptr<SelectMediaTypeWindowItemPresentationModel>
makeMediaSourceItem(const model::InputBin& bin) {
    auto item = SelectMediaTypeWindowItemPresentationModel::create();
    item->setInputBinId(bin.getId());
    item->setInputBinName(bin.getName());
    std::string mediaName;
    bool enabled = false;
    if (const auto media = bin.getInstalledMediaType()) {
        item->setMediaType(media);
        mediaName = media->getName();
        enabled = true;
    } else {
        mediaName = model::ResourceManager::getString("IDS_MEDIASETTING_NONE");
    }
    item->setMediaTypeName(
        model::ResourceManager::getString("IDS_PAPERINFO_PAPERTYPE", {mediaName}));
    item->setIsEnabled(enabled);
    std::string rollName;
    bool rollVisible = false;
    // The roll name is enabled only with media installed and a roll id other than -1. With media
    // and a roll whose id is -1 the name is visible but disabled; with no roll at all it is
    // hidden.
    bool rollEnabled = enabled;
    if (const auto roll = bin.getInstalledRollPaperInfo()) {
        item->setRollPaperInfo(roll);
        rollName = roll->getName();
        rollVisible = true;
        rollEnabled = enabled && roll->getId() != static_cast<dp::RollMediaWidth>(-1);
    }
    item->setIsVisibleRollPaperName(rollVisible);
    item->setIsEnabledRollPaperName(rollEnabled);
    item->setRollPaperName(
        model::ResourceManager::getString("IDS_MAIN_PRINTSETTINGS_ROLLPAPERWIDTH") + rollName);
    return item;
}

} // namespace

std::shared_ptr<SelectMediaTypeWindowPresentationModel>
SelectMediaTypeWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<SelectMediaTypeWindowPresentationModel,
                               SelectMediaTypeWindowPresentationModelBase>(owner);
}

// Builds the window with its rows filled and one selected. Null bins are skipped, so rows need not
// line up with the given bins.
std::shared_ptr<SelectMediaTypeWindowPresentationModel>
SelectMediaTypeWindowPresentationModel::create(
    VisualPresentationModel* owner,
    const std::vector<std::shared_ptr<model::InputBin>>& inputBins) {
    auto window = create(owner);
    SelectMediaTypeWindowItems items;
    for (const auto& bin : inputBins) {
        if (bin) {
            items.push_back(makeMediaSourceItem(*bin));
        }
    }
    window->setItems(items);
    std::shared_ptr<SelectMediaTypeWindowItemPresentationModel> selected;
    // Takes the first enabled row: of disabled, enabled, enabled the second is selected.
    for (const auto& item : items) {
        if (item->getIsEnabled()) {
            selected = item;
            break;
        }
    }
    // With nothing enabled the first row is selected all the same, and OK then gives empty
    // results. Without any rows the selection is null.
    if (!selected && !items.empty()) {
        selected = items.front();
    }
    window->setSelectedItem(selected);
    return window;
}

bool SelectMediaTypeWindowPresentationModel::onWindowClose() {
    clearResults();
    return false;
}

// Fills the results before closing, so they are ready for whoever reacts to the close. A disabled
// or missing selection ends like a cancel.
void SelectMediaTypeWindowPresentationModel::onOk() {
    const auto item = getSelectedItem();
    if (item && item->getIsEnabled()) {
        setResultInputBinId(item->getInputBinId());
        setResultMediaType(item->getMediaType());
        setResultRollPaperInfo(item->getRollPaperInfo());
    } else {
        clearResults();
    }
    close();
}

void SelectMediaTypeWindowPresentationModel::onCancel() {
    clearResults();
    close();
}

// Empties all three results together, so that no bin id from an earlier choice is left beside an
// empty media type.
void SelectMediaTypeWindowPresentationModel::clearResults() {
    setResultInputBinId(std::string());
    setResultMediaType(nullptr);
    setResultRollPaperInfo(nullptr);
}

} // namespace qmk::view_model

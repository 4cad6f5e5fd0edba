/*
 * Keeps the row and column counts of the index layout window within the limits of the layout copy
 * being edited, and records whether the user confirmed. An incoming count is clamped here first
 * and then passed to the base setter, so the base receives the adjusted number. The same limits
 * supply the range shown in both titles. The result flag is true only after OK.
 */
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/layout/IndexLayout.h"

#include <algorithm>
#include <string>

namespace qmk::view_model {
namespace {

// The value within the index layout's limits, and whether it had to move.
uint32_t indexLayoutClamped(const model::IndexLayout* indexLayout, uint32_t value,
                            bool& corrected) {
    corrected = false;
    // Without a copy there are no limits, so the value passes unchanged and counts as uncorrected.
    if (!indexLayout) {
        return value;
    }
    const uint32_t upper = indexLayout->getUpperLimit();
    // With limits 1 and 10, 12 becomes 10, 0 becomes 1 and 5 stays; only the first two set
    // corrected.
    const uint32_t clamped = value > upper ? upper : std::max(value, indexLayout->getLowerLimit());
    corrected = clamped != value;
    return clamped;
}

} // namespace

std::shared_ptr<IndexLayoutSettingsWindowPresentationModel>
IndexLayoutSettingsWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<IndexLayoutSettingsWindowPresentationModel,
                               IndexLayoutSettingsWindowPresentationModelBase>(owner);
}

std::shared_ptr<IndexLayoutSettingsWindowPresentationModel>
IndexLayoutSettingsWindowPresentationModel::create(
    VisualPresentationModel* owner, const std::shared_ptr<model::IndexLayout>& indexLayout) {
    auto window = create(owner);
    window->setCopyIndexLayout(indexLayout);
    return window;
}

void IndexLayoutSettingsWindowPresentationModel::setFromObserverRows(uint32_t value,
                                                                     model::Observer* originator,
                                                                     bool notifyView) {
    bool corrected = false;
    const uint32_t stored = indexLayoutClamped(getCopyIndexLayout().get(), value, corrected);
    // A correction forces the view notification even if the caller asked for none; otherwise the
    // view could go on showing the number that was refused.
    IndexLayoutSettingsWindowPresentationModelBase::setFromObserverRows(stored, originator,
                                                                        notifyView || corrected);
}

void IndexLayoutSettingsWindowPresentationModel::setFromObserverColumns(uint32_t value,
                                                                        model::Observer* originator,
                                                                        bool notifyView) {
    bool corrected = false;
    // Columns use the same two limits as rows, and each count is checked on its own.
    const uint32_t stored = indexLayoutClamped(getCopyIndexLayout().get(), value, corrected);
    IndexLayoutSettingsWindowPresentationModelBase::setFromObserverColumns(stored, originator,
                                                                           notifyView || corrected);
}

bool IndexLayoutSettingsWindowPresentationModel::onWindowClose() {
    isSuccess_ = false;
    return false;
}

void IndexLayoutSettingsWindowPresentationModel::onCopyIndexLayoutChanged() {
    const auto indexLayout = getCopyIndexLayout();
    // With no copy the titles keep their previous text.
    if (!indexLayout) {
        return;
    }
    // Lower limit first, then upper: the order in which both title strings receive their
    // arguments.
    const std::vector<std::string> range{std::to_string(indexLayout->getLowerLimit()),
                                         std::to_string(indexLayout->getUpperLimit())};
    setRowsTitle(model::ResourceManager::getString("IDS_MAIN_LAYOUT_PAGEGRID_ROWS", range));
    setColumnsTitle(model::ResourceManager::getString("IDS_MAIN_LAYOUT_PAGEGRID_COLUMNS", range));
}

void IndexLayoutSettingsWindowPresentationModel::onOk() {
    // Only the outcome is recorded here; no count is written at this point.
    isSuccess_ = true;
    close();
}

void IndexLayoutSettingsWindowPresentationModel::onCancel() {
    isSuccess_ = false;
    close();
}

} // namespace qmk::view_model

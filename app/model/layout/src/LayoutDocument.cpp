// The document's own small members and its answers to the editors as their
// host.
#include "qmk/layout/Layout.h"

namespace qmk::model {

// ---- start-up -----------------------------------------------------------------------------

void Layout::setLayoutInfoCreatorFactory(const LayoutInfoCreatorFactory* factory) {
    factory_ = factory;
}

void Layout::setDelegate(ILayoutDelegate* delegate) {
    delegate_ = delegate;
}

const LayoutContext& Layout::context() const {
    return context_;
}

bool Layout::isInitialized() const {
    return initialized_;
}

// ---- selection, geometry and accessors ------------------------------------------------------

void Layout::setIsAreaSelectMode(bool on) {
    LayoutBase::setIsAreaSelectMode(on);
}

void Layout::setIsApplyAllSelectedImageSlot(bool all) {
    applyAllSelected_ = all;
}

bool Layout::getIsApplyAllSelectedImageSlot() const {
    return applyAllSelected_;
}

std::shared_ptr<LayoutTypeInfo> Layout::currentLayoutTypeInfo() const {
    return getCurrentLayoutTypeInfo();
}

std::shared_ptr<LayoutInfo> Layout::currentLayoutInfo() const {
    return getCurrentLayoutInfo();
}

std::shared_ptr<LayoutSetting> Layout::layoutSetting() const {
    return getSetting();
}

bool Layout::getIsChangedAlignOrientation() const {
    return getSwitchAlignment();
}

// ---- the slot editor's host ---------------------------------------------------------------------

bool Layout::slotEditorSwitchAlignment() const {
    return getSwitchAlignment();
}

void Layout::slotEditorSlotChanged() {
    changeCurrentToCustom(nullptr);
}

// ---- the page editor's host ---------------------------------------------------------------------

bool Layout::pageEditorIsCurrentLayoutFixed() const {
    return isCurrentLayoutFixed();
}

std::shared_ptr<LayoutTypeInfo> Layout::pageEditorCurrentLayoutType() const {
    return getCurrentLayoutTypeInfo();
}

std::shared_ptr<LayoutInfoCreator> Layout::pageEditorCurrentCreator() const {
    return createLayoutInfoCreator(nullptr);
}

std::shared_ptr<LayoutInfoCreator>
Layout::pageEditorCreatorFor(const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                             unsigned columns, bool flag) const {
    return createLayoutInfoCreator(type, rows, columns, flag);
}

bool Layout::pageEditorSwitchAlignment() const {
    return getSwitchAlignment();
}

void Layout::pageEditorPagesChanged(const PresetLayoutType* preset) {
    changeCurrentToCustom(preset);
}

// The custom layout stays the current type; set again, it announces its
// changed pages.
void Layout::pageEditorCustomPagesChanged() {
    recordCurrentLayoutType(getCurrentLayoutTypeInfo());
}

const ILayoutAccessor& Layout::pageEditorLayout() const {
    return *this;
}

bool Layout::pageEditorAppliesToAllSelected() const {
    return getIsApplyAllSelectedImageSlot();
}

void Layout::pageEditorSortAddedSlots(const ILayoutSlotSorter& sorter) {
    sortAdditionalSlotsOnCurrentPage(sorter);
}

void Layout::pageEditorSelectSlots(const std::vector<size_t>& indexes) {
    setCurrentImageSlotInfoAtIndexes(indexes);
}

} // namespace qmk::model

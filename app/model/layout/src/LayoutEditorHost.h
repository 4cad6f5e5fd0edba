// The layout document's answers to its slot and page editors' questions.
#pragma once

#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutPageEditor.h"
#include "qmk/layout/LayoutSlotEditor.h"

namespace qmk::model {

class Layout::EditorHost final : public ILayoutSlotEditorHost, public ILayoutPageEditorHost {
public:
    explicit EditorHost(Layout& layout)
        : layout_(layout) {}

    // ---- the slot editors: their edits turn the layout custom
    bool slotEditorSwitchAlignment() const override { return layout_.getSwitchAlignment(); }
    void slotEditorSlotChanged() override { layout_.changeCurrentToCustom(nullptr); }

    // ---- the page editor and its companions
    bool pageEditorIsCurrentLayoutFixed() const override { return layout_.isCurrentLayoutFixed(); }
    std::shared_ptr<LayoutTypeInfo> pageEditorCurrentLayoutType() const override {
        return layout_.getCurrentLayoutTypeInfo();
    }
    std::shared_ptr<LayoutInfoCreator> pageEditorCurrentCreator() const override {
        return layout_.createLayoutInfoCreator(nullptr);
    }
    std::shared_ptr<LayoutInfoCreator>
    pageEditorCreatorFor(const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                         unsigned columns, bool flag) const override {
        return layout_.createLayoutInfoCreator(type, rows, columns, flag);
    }
    bool pageEditorSwitchAlignment() const override { return layout_.getSwitchAlignment(); }
    void pageEditorPagesChanged(const PresetLayoutType* preset) override {
        layout_.changeCurrentToCustom(preset);
    }
    // The custom layout stays the current type; set again, it announces its
    // changed pages.
    void pageEditorCustomPagesChanged() override {
        layout_.recordCurrentLayoutType(layout_.getCurrentLayoutTypeInfo());
    }
    const ILayoutAccessor& pageEditorLayout() const override { return layout_; }
    bool pageEditorAppliesToAllSelected() const override {
        return layout_.getIsApplyAllSelectedImageSlot();
    }
    void pageEditorSortAddedSlots(const ILayoutSlotSorter& sorter) override {
        layout_.sortAdditionalSlotsOnCurrentPage(sorter);
    }
    void pageEditorSelectSlots(const std::vector<size_t>& indexes) override {
        layout_.setCurrentImageSlotInfoAtIndexes(indexes);
    }

private:
    Layout& layout_;
};

} // namespace qmk::model

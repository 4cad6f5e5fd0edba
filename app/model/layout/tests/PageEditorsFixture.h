// The page editor and its companions (the new-slot and the copy and paste
// editors) on a context of their own: a page list of one page on an A4 paper
// and a host that records what the editors ask of the document.
#pragma once

#include "LayoutAccessorStub.h"
#include "OwnPageFixture.h"

#include "qmk/layout/LayoutCopyPasteEditor.h"
#include "qmk/layout/LayoutNewSlotEditor.h"
#include "qmk/layout/LayoutPageEditor.h"
#include "qmk/layout/LayoutSlotEditor.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qmk::model {

struct PageEditorsHost : ILayoutPageEditorHost, ILayoutSlotEditorHost {
    bool appliesToAll = false;
    std::shared_ptr<LayoutTypeInfo> type = LayoutTypeInfo::createFixedLayout("p", PresetLayoutOne);
    std::shared_ptr<LayoutInfo> pages;
    LayoutAccessorStub reader;
    // What the editors asked for, in order.
    int pagesChanged = 0;
    int sorts = 0;
    std::vector<std::vector<size_t>> selections;

    bool pageEditorIsCurrentLayoutFixed() const override { return false; }
    std::shared_ptr<LayoutTypeInfo> pageEditorCurrentLayoutType() const override { return type; }
    std::shared_ptr<LayoutInfoCreator> pageEditorCurrentCreator() const override { return nullptr; }
    std::shared_ptr<LayoutInfoCreator> pageEditorCreatorFor(const std::shared_ptr<LayoutTypeInfo>&,
                                                            unsigned, unsigned,
                                                            bool) const override {
        return nullptr;
    }
    bool pageEditorSwitchAlignment() const override { return false; }
    void pageEditorPagesChanged(const PresetLayoutType*) override { ++pagesChanged; }
    void pageEditorCustomPagesChanged() override {}
    const ILayoutAccessor& pageEditorLayout() const override { return reader; }
    bool pageEditorAppliesToAllSelected() const override { return appliesToAll; }
    void pageEditorSortAddedSlots(const ILayoutSlotSorter&) override { ++sorts; }
    // Selects like the document: each index in turn, the last one current.
    void pageEditorSelectSlots(const std::vector<size_t>& indexes) override {
        selections.push_back(indexes);
        for (size_t i = 0; i < indexes.size(); ++i) {
            pages->setCurrentImageSlotAtIndex(indexes[i], i + 1 == indexes.size());
        }
    }
    bool slotEditorSwitchAlignment() const override { return false; }
    void slotEditorSlotChanged() override {}
};

struct PageEditorsFixture {
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<LayoutInfo> info;
    PageEditorsHost host;
    LayoutContext context;
    LayoutSlotEditor slots{context, host};
    LayoutPageEditor pages{context, host, slots};
    LayoutNewSlotEditor newSlots{context, host, slots, pages};
    LayoutCopyPasteEditor copyPaste{context, host, newSlots, slots};

    // One page that holds up to `capacity` slots, with the slots given; the
    // first slot current.
    explicit PageEditorsFixture(size_t capacity,
                                const std::vector<std::shared_ptr<ImageSlotInfo>>& slotList = {}) {
        auto paper = PaperSizeInfo::create();
        paper->setPaperRect(Rect::create(0, 0, 21000, 29700));
        paper->setPrintableRect(Rect::create(300, 300, 20400, 29100));
        setting->setPaperSizeInfo(paper);
        // The largest slot the printer allows.
        setting->setInnerCustomPaperSizeMax_100mm(Size::create(Size(32900, 45000)));
        info = LayoutInfo::create(capacity, nullptr, {}, nullptr, nullptr);
        auto page = LayoutPageInfo::create(capacity, slotList, {});
        info->setLayoutPages({page});
        info->setCurrentLayoutPageInfo(page);
        if (!slotList.empty()) {
            info->setCurrentImageSlotAtIndex(0, true);
        }
        host.pages = info;
        context.pageList = [this] { return info; };
        context.settings = [this] { return setting; };
    }
    std::shared_ptr<LayoutPageInfo> page() const { return info->getCurrentLayoutPageInfo(); }
    size_t slotCount() const { return page()->numOfImageSlots(); }
    // Selects the slots at the indexes in multiple selection, the last current.
    void selectSlots(const std::vector<size_t>& indexes) {
        info->setIsMultiImageSlotSelectMode(true);
        info->removeImageSlotInfoAll();
        for (size_t i = 0; i < indexes.size(); ++i) {
            info->setCurrentImageSlotAtIndex(indexes[i], i + 1 == indexes.size());
        }
    }
};

} // namespace qmk::model

// The tool bar's paging context: one set of paging values (page add and
// delete, paper orientation, previous and next page, page number and count)
// whether a layout or a gallery-wrap frame set is edited, and whether page
// add and delete are shown. The tool bar owns one and switches its mode on
// the main window's request. Main thread only.
#pragma once

#include "qmk/presentation/toolbar/ToolBarContextPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ToolBarContextPresentationModel : public ToolBarContextPresentationModelBase {
public:
    static std::shared_ptr<ToolBarContextPresentationModel> create();

    // The frame set goes, then the layout information is followed; page add
    // and delete are shown unless the category is nesting (2).
    void switchDefaultMode(const std::shared_ptr<model::LayoutInfo>& info, model::TypeID category);
    // The layout information goes, then the frame set is followed; page add
    // and delete are hidden.
    void switchGWMode(const std::shared_ptr<model::GWFrameSet>& frameSet);

    void startDefaultMode(const std::shared_ptr<model::LayoutInfo>& info, model::TypeID category);
    void startGWMode(const std::shared_ptr<model::GWFrameSet>& frameSet);
    void stopDefaultMode() { setLayoutInfo(nullptr); }
    void stopGWMode() { setGwFrameSet(nullptr); }

protected:
    // Each copy's hook writes it into the shown value, whatever the mode:
    // the copy that changed last wins.
    void onIsGWPageAddEnableChanged() override { setIsPageAddEnable(getIsGWPageAddEnable()); }
    void onIsDefaultPageAddEnableChanged() override {
        setIsPageAddEnable(getIsDefaultPageAddEnable());
    }
    void onIsGWPageDeleteEnableChanged() override {
        setIsPageDeleteEnable(getIsGWPageDeleteEnable());
    }
    void onIsDefaultPageDeleteEnableChanged() override {
        setIsPageDeleteEnable(getIsDefaultPageDeleteEnable());
    }
    void onGwPaperOrientChanged() override { setPaperOrient(getGwPaperOrient()); }
    void onDefaultPaperOrientChanged() override { setPaperOrient(getDefaultPaperOrient()); }
    void onIsGWGotoPreviousPageEnableChanged() override {
        setIsGotoPreviousPageEnable(getIsGWGotoPreviousPageEnable());
    }
    void onIsDefaultGotoPreviousPageEnableChanged() override {
        setIsGotoPreviousPageEnable(getIsDefaultGotoPreviousPageEnable());
    }
    void onIsGWGotoNextPageEnableChanged() override {
        setIsGotoNextPageEnable(getIsGWGotoNextPageEnable());
    }
    void onIsDefaultGotoNextPageEnableChanged() override {
        setIsGotoNextPageEnable(getIsDefaultGotoNextPageEnable());
    }
    void onGwCurrentPageNumChanged() override { setCurrentPageNum(getGwCurrentPageNum()); }
    void onDefaultCurrentPageNumChanged() override {
        setCurrentPageNum(getDefaultCurrentPageNum());
    }
    void onGwTotalPageCountChanged() override { setTotalPageCount(getGwTotalPageCount()); }
    void onDefaultTotalPageCountChanged() override {
        setTotalPageCount(getDefaultTotalPageCount());
    }
};

} // namespace qmk::view_model

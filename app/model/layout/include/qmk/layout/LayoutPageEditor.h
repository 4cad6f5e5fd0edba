// Edits of the page list: moving between pages, adding and deleting pages,
// adding the pages of another layout type after the current page, and
// fitting the current slot to the printable area where slots follow their
// images. Works on the page list and settings of the context; each edit does
// nothing without a page list.
#pragma once

#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qmk::model {

class ILayoutAccessor;
class ILayoutSlotSorter;
class LayoutInfoCreator;
class LayoutSlotEditor;
class LayoutTypeInfo;

// What the page edits (and their companions, the new-slot and the copy and
// paste editors) ask of the document they belong to.
class ILayoutPageEditorHost {
public:
    virtual ~ILayoutPageEditorHost() = default;
    virtual bool pageEditorIsCurrentLayoutFixed() const = 0;
    virtual std::shared_ptr<LayoutTypeInfo> pageEditorCurrentLayoutType() const = 0;
    // The creator of the current layout type.
    virtual std::shared_ptr<LayoutInfoCreator> pageEditorCurrentCreator() const = 0;
    // The creator of the pages of a type (an index print without one).
    virtual std::shared_ptr<LayoutInfoCreator>
    pageEditorCreatorFor(const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                         unsigned columns, bool flag) const = 0;
    virtual bool pageEditorSwitchAlignment() const = 0;
    // The pages or their slots were edited: the layout turns custom,
    // keeping the preset given (or the current fixed preset without one).
    virtual void pageEditorPagesChanged(const PresetLayoutType* preset) = 0;
    // The pages of the custom layout changed again.
    virtual void pageEditorCustomPagesChanged() = 0;
    // The document as its readers see it; the slot size settings read it.
    virtual const ILayoutAccessor& pageEditorLayout() const = 0;
    // Choices of the current slot reach every selected slot.
    virtual bool pageEditorAppliesToAllSelected() const = 0;
    // Arranges the slots added to the current page (nesting only).
    virtual void pageEditorSortAddedSlots(const ILayoutSlotSorter& sorter) = 0;
    // The slots at the indexes of the current page become the selection, the
    // last one current.
    virtual void pageEditorSelectSlots(const std::vector<size_t>& indexes) = 0;
};

class LayoutPageEditor {
public:
    // Called before the print settings follow a page change; may be empty.
    using Completion = LayoutCompletion;

    // All three outlive the editor.
    LayoutPageEditor(const LayoutContext& context, ILayoutPageEditorHost& host,
                     LayoutSlotEditor& slots)
        : context_(context)
        , host_(host)
        , slots_(slots) {}

    void changePage(bool next, const Completion& completion);
    void addPageAtNext(const Completion& completion);
    void addLastPage(const Completion& completion);
    void deletePage();
    // The pages of the type go after the current page, as many as the page
    // limit leaves room for; the first of them becomes current.
    MQTResult addPageLayout(const Completion& completion,
                            const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                            unsigned columns, bool flag);
    bool needToCreateNewPageAndSlotToAssignImage() const;
    // Appends a page built from the current layout's prototype and fills it
    // with the images; true when no page was added.
    bool addLastPageWithPrototypeLayout(const ImageIDSets& imageIDSets,
                                        const Completion& completion);
    void updatePrintSettingAndFitCurrentSlotToPrintableRect(const Completion& completion);
    void updatePrintSettingAndFitCurrentSlotToPrintableRectIfNeed(const Completion& completion);
    void fitCurrentSlotToPrintableRect();

private:
    // Roll fit in the standard category: slots follow their images.
    bool isBasedOnImageSize() const;
    bool isApplyBorderlessPrint() const;
    void leaveMultiSelection() const;

    const LayoutContext& context_;
    ILayoutPageEditorHost& host_;
    LayoutSlotEditor& slots_;
};

} // namespace qmk::model

// The header, footer and photo-information texts: the user's switches go to
// the text settings of the context, and the text slots of its pages follow
// them. Each edit does nothing without text settings.
#pragma once

#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <string>

namespace qmk::model {

class LayoutTextEditor {
public:
    // The context outlives the editor.
    explicit LayoutTextEditor(const LayoutContext& context)
        : context_(context) {}

    // A changed choice brings the text slots of the pages in step.
    void setIsPrintPrintSettings(bool print);
    // Also makes aligning the photo information with the header/footer edge
    // available exactly when photo information is printed.
    void setIsPrintPhotoInfo(bool print);
    // Recompute the header/footer availability even when the value is
    // unchanged.
    void setIsPrintHeaderSettings(bool print);
    void setIsPrintFooterSettings(bool print);
    void setHeaderText(const std::string& text);
    void setFooterText(const std::string& text);
    void setHeaderFooterPosition(HeaderFooterPositionID position);
    void setIsAlignPhotoInfoWithHFPosition(bool align);
    // The edge the paper and its orientation suggest; long edge without a
    // page list or settings.
    HeaderFooterPositionID headerFooterPositionBasedOnPaperSizeAndOrientation() const;
    // The page direction the paper, its orientation and the header/footer
    // edge suggest; 0 without a page list, settings or text settings.
    PreviewOrientID pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const;
    void setCurrentPageDirection(PreviewOrientID direction);
    // The edge and the page direction the paper suggests.
    void setDefaultHeaderFooterPositionBasedOnLayout();
    // Attach or detach the header, footer and photo-information slots of the
    // pages as the text settings say.
    void updatePrintHeaderSettingsLayout();
    void updatePrintFooterSettingsLayout();
    void updatePhotoInfoLayout();
    void updateLayoutInfoOnTextSettingChanged();
    // The text slots of the current page, or of the page at an index.
    TextSlotList getTextSlots() const;
    TextSlotList getTextSlots(size_t pageIndex) const;

private:
    // Stores a header or footer choice, recomputes the availability and
    // refreshes the text slots when either changed.
    void setTextInputSlotChoice(bool (ITextSettingModel::*get)() const,
                                void (ITextSettingModel::*set)(bool), bool print);

    const LayoutContext& context_;
};

} // namespace qmk::model

// The layout document's texts: the text settings model it was handed, the
// header, footer and photo-information switches and texts, the edge and page
// direction from the paper and the text slots following them; done by its
// LayoutTextEditor.
#pragma once

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::model {

class ITextSettingAccessor;
class ITextSettingModel;
class LayoutTextEditor;
struct LayoutContext;

class LayoutTextCommands : public virtual ILayoutAccessor,
                           public virtual ILayoutModifier,
                           public virtual IPrintable {
public:
    // Both outlive the commands; the context holds the text settings model,
    // and the editor may be built after the commands.
    LayoutTextCommands(LayoutContext& context, LayoutTextEditor& texts)
        : context_(context)
        , texts_(texts) {}

    // The text settings model; none until the main model hands it over.
    void setTextSetting(std::shared_ptr<ITextSettingModel> textSetting);
    std::shared_ptr<ITextSettingModel> getTextSetting() const;
    const ITextSettingAccessor* getTextSettingAccessor() const override;
    void setIsPrintPrintSettings(bool print) override;
    void setIsPrintPhotoInfo(bool print) override;
    void setIsPrintHeaderSettings(bool print) override;
    void setIsPrintFooterSettings(bool print) override;
    void setHeaderText(const std::string& text) override;
    void setFooterText(const std::string& text) override;
    void setHeaderFooterPosition(HeaderFooterPositionID position) override;
    void setIsAlignPhotoInfoWithHFPosition(bool align) override;
    HeaderFooterPositionID headerFooterPositionBasedOnPaperSizeAndOrientation() const override;
    PreviewOrientID pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const override;
    void setCurrentPageDirection(PreviewOrientID direction) override;
    void updatePrintHeaderSettingsLayout();
    void updatePrintFooterSettingsLayout();
    void updatePhotoInfoLayout();
    void updateLayoutInfoOnTextSettingChanged();
    void setDefaultHeaderFooterPositionBasedOnLayout();
    TextSlotList getTextSlots() const override;
    TextSlotList getTextSlots(size_t pageIndex) const override;

private:
    LayoutContext& context_;
    LayoutTextEditor& texts_;
};

} // namespace qmk::model

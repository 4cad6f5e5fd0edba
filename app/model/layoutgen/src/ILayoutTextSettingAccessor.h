// Everything the layout generation, the text-slot calculators and the page
// rendering ask of the layout's text settings: what is printed, how many
// lines a text slot has, how high one line is and along which edge header and
// footer run. Implemented by the text settings model; callers hold it by
// reference or by a non-owned pointer.
//
// The three display questions the layout document model reads come from its
// own ITextSettingAccessor; this interface completes it.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/layout/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class TextSlotContent;
class TextSlotInfo;

class ILayoutTextSettingAccessor : public virtual ITextSettingAccessor {
public:
    ~ILayoutTextSettingAccessor() override = default;

    // The text of a header or footer slot; empty when nothing is printed.
    virtual std::shared_ptr<TextSlotContent>
    getContentForTextSlot(const TextSlotInfo* slot) const = 0;
    // The photo information of an image item.
    virtual std::shared_ptr<TextSlotContent>
    getContentForTextSlotWithImageSlot(const ImageID& imageID, int index) const = 0;
    virtual unsigned getTextInputSlotLineCount() const = 0;
    virtual unsigned getPhotoInfoSlotLineCount() const = 0;
    // Height of one line in 1/100 mm; type 1 header, 2 footer.
    virtual unsigned getTextInputSlotLineHeight(int width, TextSlotTypeID type) const = 0;
    virtual unsigned getPhotoInfoSlotLineHeight(int width, const ImageID& imageID,
                                                int index) const = 0;
    virtual bool isDisplayPrintPrintSettings() const = 0;
    virtual HeaderFooterPositionID currentHeaderFooterPosition() const = 0;
    virtual bool isAlignPhotoInfoWithHFPosition() const = 0;
};

} // namespace qmk::model

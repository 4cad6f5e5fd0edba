// The read interface of the layout's text settings: which texts are printed,
// what a text slot shows, how many lines it has, how high one line is and
// along which edge header and footer run. The layout document, the layout
// generators, the text-slot and paper-rect calculators and the page rendering
// ask through it. Implemented by the text settings model of the layout
// generation; callers hold it by reference or by a non-owned pointer, and the
// layout that owns the text settings outlives them.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class TextSlotContent;
class TextSlotInfo;

class ITextSettingAccessor {
public:
    virtual ~ITextSettingAccessor() = default;

    // The text of a header or footer slot; empty when nothing is printed.
    virtual std::shared_ptr<TextSlotContent>
    getContentForTextSlot(const TextSlotInfo* slot) const = 0;
    // The photo information of an image item; index names the item within the image.
    virtual std::shared_ptr<TextSlotContent>
    getContentForTextSlotWithImageSlot(const ImageID& imageID, int index) const = 0;
    virtual unsigned getTextInputSlotLineCount() const = 0;
    virtual unsigned getPhotoInfoSlotLineCount() const = 0;
    // Height of one line in 1/100 mm in a slot of that width; type 1 header, 2 footer.
    virtual unsigned getTextInputSlotLineHeight(int width, TextSlotTypeID type) const = 0;
    virtual unsigned getPhotoInfoSlotLineHeight(int width, const ImageID& imageID,
                                                int index) const = 0;
    // Each text is printed when it is both chosen and available.
    virtual bool isDisplayPrintPhotoInfo() const = 0;
    virtual bool isDisplayPrintHeader() const = 0;
    virtual bool isDisplayPrintFooter() const = 0;
    virtual bool isDisplayPrintPrintSettings() const = 0;
    virtual HeaderFooterPositionID currentHeaderFooterPosition() const = 0;
    // The photo information turns with the direction of header and footer.
    virtual bool isAlignPhotoInfoWithHFPosition() const = 0;
};

} // namespace qmk::model

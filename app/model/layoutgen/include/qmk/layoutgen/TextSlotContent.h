// What one text slot shows: the finished text and its decoration.
#pragma once

#include "qmk/layoutgen/ITextSlotContentDelegate.h"
#include "qmk/layoutgen/TextSlotContentBase.h"

#include <memory>
#include <string>

namespace qmk::model {

class TextSlotContent : public TextSlotContentBase {
public:
    static std::shared_ptr<TextSlotContent> create();
    static std::shared_ptr<TextSlotContent>
    create(const std::string& text, const std::shared_ptr<TextDecoration>& decoration);

    // Not owned.
    void setDelegate(ITextSlotContentDelegate* delegate) { delegate_ = delegate; }

    // The font size in points for a slot whose extent along the text is width
    // (1/100 mm); with useTextLength long texts shrink. 0 when the decoration
    // has no font.
    double getFontSize(int width, bool useTextLength) const;

private:
    ITextSlotContentDelegate* delegate_ = nullptr;
};

} // namespace qmk::model

// A fixed font size in tenths of a point.
#pragma once

#include "qmk/layoutgen/FontSizeBase.h"
#include "qmk/layoutgen/IFontSize.h"

#include <memory>

namespace qmk::model {

class FontSize : public FontSizeBase, public IFontSize {
public:
    static std::shared_ptr<FontSize> create();
    static std::shared_ptr<FontSize> create(uint32_t size_10pt);

    uint32_t getFontSize_10pt() const override;
    double getFontSize() const override;
};

} // namespace qmk::model

// Stored properties of the geometry of one paper.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/Rect.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include <memory>

namespace qmk::model {

class PaperSizeInfoBase : public Observable {
    QMK_MODEL_BASE(PaperSizeInfoBase)
    // The whole sheet, 1/100 mm.
    QMK_PROPERTY(std::shared_ptr<Rect>, PaperRect, PaperSizeInfo_PaperRect)
    // The printable area on the sheet, 1/100 mm.
    QMK_PROPERTY(std::shared_ptr<Rect>, PrintableRect, PaperSizeInfo_PrintableRect)

protected:
    // Both rectangles start as new empty ones.
    void initialize() override {
        setPaperRect(Rect::create());
        setPrintableRect(Rect::create());
    }

public:
    PaperSizeInfoBase() = default;
    PaperSizeInfoBase(const PaperSizeInfoBase&) = default;
    PaperSizeInfoBase(PaperSizeInfoBase&&) = default;
    PaperSizeInfoBase& operator=(const PaperSizeInfoBase&) = default;
    PaperSizeInfoBase& operator=(PaperSizeInfoBase&&) = default;
    // Defined in the source file, which alone emits the class's virtual functions.
    ~PaperSizeInfoBase() override;
};

} // namespace qmk::model

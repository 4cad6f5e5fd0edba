// One layout record of the pattern print page for a paper and pattern size;
// lengths in 1/100 mm on the paper the record was designed for.
#pragma once

#include "qmk/common/PropertyValue.h"
#include "qmk/layoutgen/PatternPrintDefinitions.h"

#include <string>

namespace qmk::model {

class SamplePrintLayoutData {
public:
    SamplePrintLayoutData() = default;
    // Reads the 22 keys of the record's dictionary; throws std::out_of_range
    // for a missing key and std::bad_typeid for a value of the wrong kind.
    SamplePrintLayoutData(const std::string& paperSizeID, PatternPrintPatternSizeID patternSize,
                          const common::PropertyValue& dictionary);

    bool SameData(const SamplePrintLayoutData& other) const;

    // The largest paper side a record may describe, in 1/100 mm (the longest
    // slot the layout allows), and the most rows or columns of a pattern page.
    static constexpr int kMaxPaperSide_100mm = 1800000;
    static constexpr int kMaxGridSide = 9;
    // True when every count and length fits a page: paper sides from 1 to
    // kMaxPaperSide_100mm, rows and columns from 0 to kMaxGridSide, at most
    // rows x columns cells, every other length from 0 to the paper's longer
    // side (the text offsets may also be as far negative), a font size above
    // 0 and at most 1000 points, and a known text direction. Positions built
    // from such a record stay far inside 32 bits.
    bool fitsPage() const;

    const std::string& paperSizeID() const { return paperSizeID_; }
    PatternPrintPatternSizeID patternSize() const { return patternSize_; }
    int numHSlots() const { return numHSlots_; }
    int numVSlots() const { return numVSlots_; }
    int numSlots() const { return numSlots_; }
    int paperWidth_100mm() const { return paperWidth_; }
    int paperHeight_100mm() const { return paperHeight_; }
    int slotWidth_100mm() const { return slotWidth_; }
    int slotHeight_100mm() const { return slotHeight_; }
    int spacingWidth_100mm() const { return spacingWidth_; }
    int spacingHeight_100mm() const { return spacingHeight_; }
    int marginTop_100mm() const { return marginTop_; }
    int marginBottom_100mm() const { return marginBottom_; }
    int marginLeft_100mm() const { return marginLeft_; }
    int marginRight_100mm() const { return marginRight_; }
    double fontSize() const { return fontSize_; }
    int fontHeight_100mm() const { return fontHeight_; }
    int spacingSlotString_100mm() const { return spacingSlotString_; }
    int descriptionTop_100mm() const { return descriptionTop_; }
    int descRightWidth_100mm() const { return descRightWidth_; }
    int spaceingOmnidirect_100mm() const { return spaceingOmnidirect_; }
    // 1 texts horizontal, labels below the cells; 2 rotated, labels beside.
    int textRotateType() const { return textRotateType_; }
    int textLeft_100mm() const { return textLeft_; }
    int textRight_100mm() const { return textRight_; }

    // For building records in code.
    struct Values {
        int numHSlots = 0, numVSlots = 0, numSlots = 0;
        int paperWidth = 0, paperHeight = 0, slotWidth = 0, slotHeight = 0;
        int spacingWidth = 0, spacingHeight = 0;
        int marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;
        double fontSize = 0;
        int fontHeight = 0, spacingSlotString = 0, descriptionTop = 0, descRightWidth = 0;
        int spaceingOmnidirect = 0, textRotateType = 1, textLeft = 0, textRight = 0;
    };
    SamplePrintLayoutData(const std::string& paperSizeID, PatternPrintPatternSizeID patternSize,
                          const Values& values);

private:
    std::string paperSizeID_;
    PatternPrintPatternSizeID patternSize_ = PatternPrintPatternSmall;
    int numHSlots_ = 0;
    int numVSlots_ = 0;
    int numSlots_ = 0;
    int paperWidth_ = 0;
    int paperHeight_ = 0;
    int slotWidth_ = 0;
    int slotHeight_ = 0;
    int spacingWidth_ = 0;
    int spacingHeight_ = 0;
    int marginTop_ = 0;
    int marginBottom_ = 0;
    int marginLeft_ = 0;
    int marginRight_ = 0;
    double fontSize_ = 0;
    int fontHeight_ = 0;
    int spacingSlotString_ = 0;
    int descriptionTop_ = 0;
    int descRightWidth_ = 0;
    int spaceingOmnidirect_ = 0;
    int textRotateType_ = 0;
    int textLeft_ = 0;
    int textRight_ = 0;
};

} // namespace qmk::model

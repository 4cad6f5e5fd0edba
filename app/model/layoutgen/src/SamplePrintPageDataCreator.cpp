/*
 * Turns one layout record into a flat list of frames for a pattern page: image cells, each
 * followed by its text label, then five description lines. The correction type, color balance type
 * and monoXY pick one of four cases, which decide where the grid starts, which cells are left out
 * and how a cell's index is packed. A rejected record ends in std::invalid_argument, so the caller
 * gets either the full list or nothing.
 */
#include "qmk/layoutgen/SamplePrintPageDataCreator.h"

#include <stdexcept>

namespace qmk::model {

std::vector<PreviewSlotFrameData>
SamplePrintPageDataCreator::create(const SamplePrintLayoutData& layout,
                                   PatternPrintPatternSizeID patternSize,
                                   PatternPrintCorrectionTypeID type,
                                   PatternPrintColorBalanceTypeID colorBalanceType, bool monoXY) {
    return doCreate(layout, patternSize, type, colorBalanceType, monoXY);
}

PreviewSlotFrameData
SamplePrintPageDataCreator::createTextBoxFrameData(const Rect& rect, SlotIndex index,
                                                   SlotRotate rotate, TextSlotAlignments alignments,
                                                   double fontSize) {
    PreviewSlotFrameData frame;
    frame.index = index;
    frame.rect = Rect(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight());
    frame.kind = PreviewSlotFrameData::kText;
    frame.rotate = rotate;
    frame.alignments = alignments;
    frame.fontSize = fontSize;
    return frame;
}

void SamplePrintPageDataCreator::getSlotSize(const SamplePrintLayoutData& layout, int* width,
                                             int* height) {
    if (width != nullptr) {
        *width = layout.slotWidth_100mm();
    }
    if (height != nullptr) {
        *height = layout.slotHeight_100mm();
    }
}

// Slots narrower than they are high give 2 when i > j and 1 otherwise; wide and square slots give
// the reverse.
int SamplePrintPageDataCreator::getImageRotateType(const SamplePrintLayoutData& layout, int i,
                                                   int j) {
    if (layout.slotWidth_100mm() < layout.slotHeight_100mm()) {
        return i > j ? 2 : 1;
    }
    return i > j ? 1 : 2;
}

std::vector<PreviewSlotFrameData>
SamplePrintPageDataCreator::doCreate(const SamplePrintLayoutData& L,
                                     PatternPrintPatternSizeID patternSize,
                                     PatternPrintCorrectionTypeID type,
                                     PatternPrintColorBalanceTypeID colorBalanceType, bool monoXY) {
    // Exactly one of these four flags is true. contrast wins over monoXY, and directional takes
    // what is left, such as a single-color balance without monoXY.
    const bool contrast = type == PatternPrintCorrectionBrightnessContrast;
    const bool omni = colorBalanceType == PatternPrintColorBalanceAll &&
                      type == PatternPrintCorrectionColorBalance && !monoXY;
    const bool toning = !contrast && monoXY;
    const bool directional = !contrast && !omni && !toning;
    if (!L.fitsPage()) {
        throw std::invalid_argument("Pattern page record does not fit a page.");
    }

    const int V = L.numVSlots();
    const int H = L.numHSlots();
    int r0 = 0, c0 = 0, k = 0;
    // Toning, omni and contrast center the grid in its room, while directional rests it on the
    // last row at column 0. With V = H = 5, directional gets r0 = 2 and c0 = 0, but omni gets r0 =
    // c0 = 1 and k = 2.
    if (toning) {
        r0 = (9 - V) / 2;
        c0 = (5 - H) / 2;
        k = V / 2;
    } else if (directional) {
        r0 = 7 - V;
    } else {
        r0 = (7 - V) / 2;
        c0 = (7 - H) / 2;
        k = V / 2;
    }
    // Each pattern's grid has its own room (7 x 7, or 9 x 5 for toning).
    if (r0 < 0 || c0 < 0) {
        throw std::invalid_argument("Pattern page grid too large.");
    }
    const int py = L.slotHeight_100mm() + L.spacingHeight_100mm();
    const int halfPitch = py / 2;
    const int px = L.slotWidth_100mm() + L.spacingWidth_100mm();
    const int rotateType = L.textRotateType();
    const double fontSize = L.fontSize();

    std::vector<PreviewSlotFrameData> frames;
    for (int r = r0; r < r0 + V; ++r) {
        for (int c = c0; c < c0 + H; ++c) {
            const int x = L.marginLeft_100mm() + (c - c0) * px;
            int y = L.marginTop_100mm() + (r - r0) * py;
            if (omni) {
                // Cells more than k off the diagonal are dropped, which cuts the square to a
                // hexagon: V = H = 5 leaves columns of 3, 4, 5, 4 and 3 cells.
                if (r - c > k || c - r > k) {
                    continue;
                }
                // Columns shift around column 3 so that the shortened ones stay centered: column 1
                // moves down two half pitches, column 5 up two.
                y += (3 - c) * halfPitch;
            }
            SlotIndex index = 0;
            // The two centering offsets trade places here: with V = 5 and H = 3, r0 is 2 and c0 is
            // 1, so the first cell gets (1 << 8) | 2.
            if (toning && patternSize != PatternPrintPatternSmall) {
                index = static_cast<SlotIndex>(((r - r0 + c0) << 8) | (c - c0 + r0));
            } else if (toning) {
                // The small toning grid is indexed turned, with the row counting down from 8: r =
                // 0, c = 4 gives (4 << 8) | 8.
                index = static_cast<SlotIndex>((c << 8) | (8 - r));
            } else {
                index = static_cast<SlotIndex>((r << 8) | c);
            }
            PreviewSlotFrameData cell;
            cell.index = index;
            cell.rect = Rect(x, y, L.slotWidth_100mm(), L.slotHeight_100mm());
            frames.push_back(cell);

            Rect label;
            // Type 1 puts the label under the cell, type 2 to its right with the font height as
            // the box width.
            if (rotateType == 1) {
                label = Rect(x + L.textLeft_100mm(),
                             y + L.slotHeight_100mm() + L.spacingSlotString_100mm(),
                             L.slotWidth_100mm() - L.textLeft_100mm() + L.textRight_100mm(),
                             L.fontHeight_100mm());
            } else if (rotateType == 2) {
                label = Rect(x + L.spacingSlotString_100mm() + L.slotWidth_100mm(), y,
                             L.fontHeight_100mm(), L.slotHeight_100mm());
            } else {
                throw std::invalid_argument("");
            }
            frames.push_back(createTextBoxFrameData(label, index, rotateType, 20, fontSize));
        }
    }

    const int fh = L.fontHeight_100mm();
    const int dT = L.descriptionTop_100mm();
    const int dW = L.descRightWidth_100mm();
    const int pw = L.paperWidth_100mm();
    const int ph = L.paperHeight_100mm();
    const int ml = L.marginLeft_100mm();
    const int mr = L.marginRight_100mm();
    const int mt = L.marginTop_100mm();
    const int mb = L.marginBottom_100mm();
    const int W = pw - (ml + mr) - dW;
    const int Hh = ph - (mb + mt) - dW;
    Rect boxes[5];
    // The first two lines leave dW free for the last two boxes, while the third spans the full
    // extent. For type 2 the lines become columns and the dW part sits at the top margin.
    if (rotateType != 2) {
        boxes[0] = Rect(ml, dT, W, fh);
        boxes[1] = Rect(ml, dT + fh, W, fh);
        boxes[2] = Rect(ml, dT + 2 * fh, W + dW, fh);
        boxes[3] = Rect(pw - mr - dW, dT, dW, fh);
        boxes[4] = Rect(pw - mr - dW, dT + fh, dW, fh);
    } else {
        boxes[0] = Rect(dT, mt + dW, fh, Hh);
        boxes[1] = Rect(dT + fh, mt + dW, fh, Hh);
        boxes[2] = Rect(dT + 2 * fh, mt, fh, Hh + dW);
        boxes[3] = Rect(dT, mt, fh, dW);
        boxes[4] = Rect(dT + fh, mt, fh, dW);
    }
    for (int line = 0; line < 5; ++line) {
        // Shifting by 16 keeps these indexes, 65536 for the first, apart from the grid coordinates
        // packed into the cells' indexes.
        frames.push_back(createTextBoxFrameData(boxes[line],
                                                static_cast<SlotIndex>((line + 1) << 16),
                                                rotateType, line < 3 ? 9 : 10, fontSize));
    }
    return frames;
}

} // namespace qmk::model

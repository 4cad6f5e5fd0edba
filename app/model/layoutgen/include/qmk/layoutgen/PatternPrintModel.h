// Builds the one page of a pattern print: picks the layout record for the
// current paper, has the frames generated, scales them to the paper and makes
// one cell per variation and one text slot per description line; later tells
// which frame (and so which colour table cell) a cell or text slot belongs to.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layout/TextSlotInfo.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/layoutgen/PreviewSlotFrameData.h"
#include "qmk/layoutgen/SamplePrintPageDataCreator.h"
#include "qmk/layoutgen/SamplePrintResourceManager.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qmk::model {

// What the page build reads of the print settings and colour management.
struct PatternPageRequest {
    std::string paperSizeId;
    int productType = 0;
    // The current paper, 1/100 mm.
    Rect paperRect;
    bool isMonochrome = false;
    bool canMonochromeTone = false;
    // The image shown in every cell: one id set per cell (the k-th cell takes
    // the k-th set), its pixel size and the items' trim rectangle. Without id
    // sets the page has its cells but no image slots.
    std::vector<std::shared_ptr<ImageIDSet>> imageIDSets;
    Size imageSize;
    Rect trimRect;
};

enum class PatternPageResult {
    Built = 0,
    // The resources hold no layout record for the paper and pattern size.
    MissingLayoutData,
    // The record cannot be laid out (unknown text direction).
    InvalidLayoutData,
    // The colour tables lack the corrections of a cell of the page.
    IncompleteColorTable,
    // The settings have no pattern or parameter size.
    NoSettings,
};

// One image cell of the page.
struct PatternCell {
    int framePosition = -1;
    // Its label frame, -1 when it has none.
    int labelPosition = -1;
    // Scaled to the current paper.
    Rect rect;
    std::shared_ptr<TextSlotInfo> label;
    // Null without an image id set for the cell.
    std::shared_ptr<ImageSlotInfo> imageSlot;
};

class PatternPrintModel {
public:
    // On failure the model is left empty and the result says what was
    // missing; nothing is thrown. Without resources the application's are read.
    PatternPageResult build(const PatternPageRequest& request, const PatternPrintSettings& settings,
                            const SamplePrintResourceManager* resources = nullptr);

    std::shared_ptr<LayoutPrototypeInfo> getPrototypeLayout() const { return prototype_; }
    LayoutOrientation getOrientation() const { return orientation_; }
    const std::vector<PatternCell>& getCells() const { return cells_; }
    const std::vector<std::shared_ptr<TextSlotInfo>>& getTextSlots() const { return textSlots_; }
    const std::vector<PreviewSlotFrameData>& getFrames() const { return frames_; }
    const std::vector<std::shared_ptr<ImageSlotInfo>>& getImageSlots() const { return imageSlots_; }
    const SamplePrintLayoutData* getCurrentLayoutData() const { return currentLayoutData_; }
    bool isMonoXYMode() const { return monoXY_; }

    // The cell and label frames of the cell showing an image item; null when
    // no cell shows it.
    const PreviewSlotFrameData* findImageSlotData(int imageItemID) const;
    const PreviewSlotFrameData* findTextSlotData(int imageItemID) const;
    // The description frame of a text slot of the last build, else null.
    const PreviewSlotFrameData* findTextSlotData(const TextSlotInfo& slot) const;

    // The corrections of an image item's cell: the given values with the
    // cell's deltas; the given values themselves for an item no cell shows or
    // a failed lookup.
    SamplePrintCorrectionValues
    getAdjustedCorrectionSetting(int imageItemID, PatternPrintParameterSizeID parameterSize,
                                 const SamplePrintCorrectionValues& current) const;

    // The paper id whose record applies: papers with 25 mm margins on
    // products of type 1.
    static std::string layoutPaperSizeId(const std::string& paperSizeId, int productType);
    // A rectangle of the record's paper on the current paper.
    static Rect scaleRect(const Rect& rect, int recordWidth, int recordHeight, int paperWidth,
                          int paperHeight);
    // A colour balance pattern becomes a brightness and contrast pattern
    // where monochrome prints cannot be toned.
    static void correctPatternPrintSettings(PatternPrintSettings& settings, bool isMonochrome,
                                            bool canMonochromeTone);
    static void resetPatternPrintSettings(PatternPrintSettings& settings, bool isMonochrome,
                                          bool canMonochromeTone);

private:
    void clear();
    const PreviewSlotFrameData* frameAt(int position) const;

    std::shared_ptr<LayoutPrototypeInfo> prototype_;
    LayoutOrientation orientation_ = LayoutOrientationPortrait;
    std::vector<PatternCell> cells_;
    std::vector<std::shared_ptr<TextSlotInfo>> textSlots_;
    std::vector<PreviewSlotFrameData> frames_;
    std::vector<std::shared_ptr<ImageSlotInfo>> imageSlots_;
    // Image item id -> (cell frame position, label frame position or -1).
    std::unordered_map<int, std::pair<int, int>> itemMap_;
    std::unordered_map<const TextSlotInfo*, int> textMap_;
    PatternPrintCorrectionTypeID correctionType_ = PatternPrintCorrectionColorBalance;
    PatternPrintColorBalanceTypeID colorBalanceType_ = PatternPrintColorBalanceAll;
    bool mono_ = false;
    bool monoXY_ = false;
    const SamplePrintLayoutData* currentLayoutData_ = nullptr;
    const SamplePrintResourceManager* resources_ = nullptr;
};

} // namespace qmk::model

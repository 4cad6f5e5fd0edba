/*
 * Builds one page of cells from a recorded layout and answers lookups on it. build picks the
 * record for the paper, checks that each image frame has a correction, then scales the frames to
 * the requested paper and creates cells, image slots and text slots. frames_ stays in the record's
 * coordinates, and the maps store positions in it, so frames_ and the maps are only valid
 * together. The lookup methods and getAdjustedCorrectionSetting rely on what the last build
 * stored.
 */
#include "qmk/layoutgen/PatternPrintModel.h"

#include "qmk/layout/LayoutCalc.h"

#include <stdexcept>

namespace qmk::model {

namespace {

// Papers offered with 25 mm margins.
const std::pair<const char*, const char*> normalAndMergin25PaperSizeIds[] = {
    {"custom_tenzo_329x483mm", "custom_tenzo_329x483mm_blank25mm"},
    {"iso_a3_297x420mm", "custom_tenzo_297x420mm_blank25mm"},
    {"iso_a4_210x297mm", "custom_tenzo_210x297mm_blank25mm"},
    {"na_letter_8.5x11in", "custom_tenzo_8.5x11in_blank25mm"},
};

// The product is formed in 64 bits because 48300 * 48300 is already too large for int32_t. The
// division drops the fraction: 5000 * 21000 / 29700 gives 3535. record must not be 0, which
// scaleRect checks beforehand.
int32_t scale(int32_t value, int current, int record) {
    return static_cast<int32_t>(static_cast<int64_t>(value) * current / record);
}

// Converts between two numberings: 2, 3 and 4 become 3, 2 and 1, and other values become 0.
SlotContentRotate contentRotate(SlotRotate rotate) {
    switch (rotate) {
    case 2:
        return 3;
    case 3:
        return 2;
    case 4:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// Only product type 1 swaps the ID, so iso_a4_210x297mm becomes custom_tenzo_210x297mm_blank25mm;
// an ID that is not in the table comes back unchanged.
std::string PatternPrintModel::layoutPaperSizeId(const std::string& paperSizeId, int productType) {
    if (productType == 1) {
        for (const auto& [normal, margin25] : normalAndMergin25PaperSizeIds) {
            if (paperSizeId == normal) {
                return margin25;
            }
        }
    }
    return paperSizeId;
}

// Width and height have separate factors, so the proportions can change. Position and size are cut
// to whole units separately: at half scale, left 1 and width 1 both become 0, though the right
// edge 2 would scale to 1.
Rect PatternPrintModel::scaleRect(const Rect& rect, int recordWidth, int recordHeight,
                                  int paperWidth, int paperHeight) {
    if (recordWidth == 0 || recordHeight == 0) {
        return rect;
    }
    return Rect(scale(rect.getLeft(), paperWidth, recordWidth),
                scale(rect.getTop(), paperHeight, recordHeight),
                scale(rect.getWidth(), paperWidth, recordWidth),
                scale(rect.getHeight(), paperHeight, recordHeight));
}

void PatternPrintModel::clear() {
    prototype_.reset();
    cells_.clear();
    textSlots_.clear();
    frames_.clear();
    // The keys are raw pointers to slots in textSlots_, so the two must be emptied together.
    textMap_.clear();
    imageSlots_.clear();
    itemMap_.clear();
    currentLayoutData_ = nullptr;
}

PatternPageResult PatternPrintModel::build(const PatternPageRequest& request,
                                           const PatternPrintSettings& settings,
                                           const SamplePrintResourceManager* resources) {
    // Clearing first means that an early return leaves an empty model, not the previous page.
    clear();
    resources_ = resources != nullptr ? resources : &SamplePrintResourceManager::instance();
    correctionType_ = settings.getCorrectionType();
    const auto balance = settings.getColorBalanceType();
    colorBalanceType_ = balance ? balance->getId() : PatternPrintColorBalanceAll;
    mono_ = request.isMonochrome;
    monoXY_ = request.canMonochromeTone && request.isMonochrome;
    const auto patternSize = settings.getPatternSize();
    const auto parameterSize = settings.getParameterSize();
    if (!patternSize || !parameterSize) {
        return PatternPageResult::NoSettings;
    }

    const std::string paperId = layoutPaperSizeId(request.paperSizeId, request.productType);
    const SamplePrintLayoutData* record =
        resources_->findSamplePrintLayoutData(paperId, settings, monoXY_);
    // Rejecting sizes of 0 or less also keeps the scaling below from dividing by 0.
    if (record == nullptr || record->paperWidth_100mm() <= 0 || record->paperHeight_100mm() <= 0) {
        return PatternPageResult::MissingLayoutData;
    }
    std::vector<PreviewSlotFrameData> frames;
    try {
        frames = SamplePrintPageDataCreator::create(*record, patternSize->getId(), correctionType_,
                                                    colorBalanceType_, monoXY_);
    } catch (const std::exception&) {
        return PatternPageResult::InvalidLayoutData;
    }
    // Every cell must find its correction before the page is offered.
    for (const PreviewSlotFrameData& frame : frames) {
        if (frame.kind != PreviewSlotFrameData::kImage) {
            continue;
        }
        try {
            // The result is dropped; only an exception counts. The frame index packs two numbers
            // into its low 16 bits: 0x0203 yields 2 and 3.
            resources_->getParameterAdjustedCorrectionSetting(
                {}, static_cast<int>((frame.index >> 8) & 0xff),
                static_cast<int>(frame.index & 0xff), correctionType_, colorBalanceType_,
                parameterSize->getId(), mono_, monoXY_);
        } catch (const std::exception&) {
            return PatternPageResult::IncompleteColorTable;
        }
    }

    // The frames are stored only now, after the checks that can end the build early.
    frames_ = std::move(frames);
    currentLayoutData_ = record;
    std::vector<std::shared_ptr<Rect>> slotRects;
    for (const PreviewSlotFrameData& frame : frames_) {
        if (frame.kind == PreviewSlotFrameData::kImage) {
            slotRects.push_back(Rect::create(frame.rect));
        }
    }
    // Square paper counts as portrait.
    orientation_ = record->paperHeight_100mm() < record->paperWidth_100mm()
                       ? LayoutOrientationLandscape
                       : LayoutOrientationPortrait;
    prototype_ = std::make_shared<LayoutPrototypeInfo>(slotRects, true, false);

    const int rw = record->paperWidth_100mm();
    const int rh = record->paperHeight_100mm();
    const int cw = request.paperRect.getWidth();
    const int ch = request.paperRect.getHeight();
    for (size_t i = 0; i < frames_.size(); ++i) {
        const PreviewSlotFrameData& frame = frames_[i];
        const Rect scaled = scaleRect(frame.rect, rw, rh, cw, ch);
        if (frame.kind == PreviewSlotFrameData::kText) {
            if (frame.isDescription()) {
                auto slot = TextSlotInfo::create(scaled, contentRotate(frame.rotate), 0);
                // The map key is read before std::move empties slot; the slot itself keeps its
                // address inside textSlots_.
                textMap_.emplace(slot.get(), static_cast<int>(i));
                textSlots_.push_back(std::move(slot));
            }
            continue;
        }
        PatternCell cell;
        cell.framePosition = static_cast<int>(i);
        // The label is the first text frame with the same index as the image frame.
        for (size_t j = 0; j < frames_.size(); ++j) {
            if (frames_[j].kind == PreviewSlotFrameData::kText && frames_[j].index == frame.index) {
                cell.labelPosition = static_cast<int>(j);
                break;
            }
        }
        cell.rect = scaled;
        if (cell.labelPosition >= 0) {
            const PreviewSlotFrameData& label = frames_[static_cast<size_t>(cell.labelPosition)];
            cell.label = TextSlotInfo::create(scaleRect(label.rect, rw, rh, cw, ch),
                                              contentRotate(label.rotate), 0);
        } else {
            cell.label = TextSlotInfo::create();
        }
        // Image sets are matched by cell number, not frame position: in the order image, text,
        // image the second image has i = 2 but takes set 1. A cell without a set is kept, but gets
        // no image slot.
        const size_t k = cells_.size();
        if (k < request.imageIDSets.size() && request.imageIDSets[k]) {
            const auto& set = request.imageIDSets[k];
            const bool hasTrim =
                request.trimRect.getWidth() != 0 || request.trimRect.getHeight() != 0;
            const Size imageSize =
                hasTrim ? Size(request.trimRect.getWidth(), request.trimRect.getHeight())
                        : request.imageSize;
            const ImageRotate rotate = LayoutCalc::getDefaultRotate(
                orientation_, imageSize, Size(scaled.getWidth(), scaled.getHeight()));
            cell.imageSlot = ImageSlotInfo::create(Rect::create(scaled), true, rotate,
                                                   prototype_->getIsInscribed(), set, cell.label);
            imageSlots_.push_back(cell.imageSlot);
            // emplace keeps the first entry, so if an item ID occurs twice, lookups lead to its
            // first cell.
            itemMap_.emplace(set->getImageItemID(),
                             std::make_pair(cell.framePosition, cell.labelPosition));
        }
        cells_.push_back(std::move(cell));
    }
    return PatternPageResult::Built;
}

const PreviewSlotFrameData* PatternPrintModel::frameAt(int position) const {
    // Also catches the negative label position of a cell that has no label.
    if (position < 0 || static_cast<size_t>(position) >= frames_.size()) {
        return nullptr;
    }
    return &frames_[static_cast<size_t>(position)];
}

const PreviewSlotFrameData* PatternPrintModel::findImageSlotData(int imageItemID) const {
    const auto it = itemMap_.find(imageItemID);
    return it == itemMap_.end() ? nullptr : frameAt(it->second.first);
}

const PreviewSlotFrameData* PatternPrintModel::findTextSlotData(int imageItemID) const {
    const auto it = itemMap_.find(imageItemID);
    return it == itemMap_.end() ? nullptr : frameAt(it->second.second);
}

// Looks up by address, and only description slots are in the map, so a cell's label slot is not
// found here.
const PreviewSlotFrameData* PatternPrintModel::findTextSlotData(const TextSlotInfo& slot) const {
    const auto it = textMap_.find(&slot);
    if (it == textMap_.end() || it->second < 0 ||
        static_cast<size_t>(it->second) >= frames_.size()) {
        return nullptr;
    }
    return &frames_[static_cast<size_t>(it->second)];
}

// Uses the correction and balance types of the last build, while the parameter size comes from the
// caller. An unknown item or an exception returns current unchanged.
SamplePrintCorrectionValues
PatternPrintModel::getAdjustedCorrectionSetting(int imageItemID,
                                                PatternPrintParameterSizeID parameterSize,
                                                const SamplePrintCorrectionValues& current) const {
    const PreviewSlotFrameData* frame = findImageSlotData(imageItemID);
    if (frame == nullptr || resources_ == nullptr) {
        return current;
    }
    try {
        return resources_->getParameterAdjustedCorrectionSetting(
            current, static_cast<int>((frame->index >> 8) & 0xff),
            static_cast<int>(frame->index & 0xff), correctionType_, colorBalanceType_,
            parameterSize, mono_, monoXY_);
    } catch (const std::exception&) {
        return current;
    }
}

// Only the combination of colour balance, monochrome and no tone support is changed. build does
// not call this itself.
void PatternPrintModel::correctPatternPrintSettings(PatternPrintSettings& settings,
                                                    bool isMonochrome, bool canMonochromeTone) {
    if (settings.getCorrectionType() == PatternPrintCorrectionColorBalance && isMonochrome &&
        !canMonochromeTone) {
        settings.setCorrectionType(PatternPrintCorrectionBrightnessContrast);
    }
}

void PatternPrintModel::resetPatternPrintSettings(PatternPrintSettings& settings, bool isMonochrome,
                                                  bool canMonochromeTone) {
    // False only for monochrome without tone support; colour, or monochrome with tone, passes
    // true.
    settings.reset(!(isMonochrome && !canMonochromeTone));
}

} // namespace qmk::model

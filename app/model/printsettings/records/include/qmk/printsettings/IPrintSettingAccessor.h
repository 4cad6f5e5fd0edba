// The print settings as the rest of the application reads them: media,
// paper sizes and paper geometry, paper sources and roll paper, rotation,
// borderless printing and fit to roll, quality, clear coat, CRP and DRP,
// margin levels, bit depth and one-way printing. Implemented by the print
// settings model; results are copies or shared records.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"

#include <dp/PrintSettingEnums.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class ClearCoatInfo;
class IImageRootAccessor;
class IPrintable;
class InputBin;
class MarginBorderlessInfo;
class MediaTypeData;
class PaperSizeData;
class PaperSizeInfo;
class PrintQualityInfo;
class Range;
class Rect;
class RollPaperInfo;
class RollPaperOption;
class Size;
class Size100mm;

// A media category id with the media type ids in it.
using MediaCategoryList = std::vector<std::pair<std::string, std::vector<std::string>>>;
// Media category id to its display name.
using MediaCategoryNameMap = std::map<std::string, std::string>;

class IPrintSettingAccessor {
public:
    virtual ~IPrintSettingAccessor() = default;

    virtual MediaCategoryList mediaCategories() const = 0;
    virtual MediaCategoryNameMap mediaCategoryNames() const = 0;
    virtual std::shared_ptr<MediaTypeData> currentMediaTypeData() const = 0;
    // A new copy of the roll paper at the current roll index; null without one.
    virtual std::shared_ptr<RollPaperInfo> cloneCurrentRollPaperInfo() const = 0;
    virtual std::shared_ptr<RollPaperInfo> findRollPaperInfo(dp::RollMediaWidth width) const = 0;
    virtual bool isRotate90Angle() const = 0;
    virtual bool canRotate90Angle() const = 0;
    virtual bool canSelectPaperSize(const PaperSizeData& data) const = 0;
    virtual bool canSelectSlotPaperSize(const PaperSizeData& data) const = 0;
    virtual bool checkIsValidCustomPaperSizeName(const std::string& name) const = 0;
    virtual PaperSizeInfo currentPaperSizeInfo() const = 0;
    virtual PaperSizeInfo currentLayoutPaperSizeInfo() const = 0;
    virtual Size paperRectSize_100mm() const = 0;
    virtual Rect printableRect_100mm() const = 0;
    // (0, 0, paper width, paper height); empty without a paper.
    virtual Rect paperRect_100mm() const = 0;
    // (width range, height range) of custom paper sizes.
    virtual std::pair<Range, Range> customPaperSizeRanges_100mm() const = 0;
    // (width range, height range) of slot sizes.
    virtual std::pair<Range, Range> slotCustomPaperSizeRanges_100mm() const = 0;
    virtual Size customPaperSizeMax_100mm() const = 0;
    virtual std::vector<std::shared_ptr<PaperSizeData>> cloneAllCustomPaperSizes() const = 0;
    // Each call answers a new id.
    virtual std::string generateCustomPaperSizeID() = 0;
    virtual std::shared_ptr<InputBin> findInputBin(const std::string& id) const = 0;
    virtual bool hasRollPaper() const = 0;
    virtual bool canBorderlessPrint() const = 0;
    virtual bool isBorderlessPrint() const = 0;
    virtual bool isFitRoll() const = 0;
    virtual bool isBasedOnImageSize() const = 0;
    virtual bool isBasedOnSquareImageSize() const = 0;
    virtual bool hasPosterColorModeIntent() const = 0;
    virtual bool hasProColorModeIntent() const = 0;
    virtual std::shared_ptr<PaperSizeData> currentPaperSizeData() const = 0;
    // Empty without a current paper size.
    virtual std::string currentPaperSizeId() const = 0;
    virtual bool useCRP() const = 0;
    virtual StateID fitRollStatus() const = 0;
    virtual std::shared_ptr<InputBin> getCurrentInputBin() const = 0;
    // True also without a current input bin.
    virtual bool isCurrentInputBinRollPaper() const = 0;
    virtual std::shared_ptr<RollPaperOption> rollPaperOption() const = 0;
    virtual std::shared_ptr<PrintQualityInfo> currentPrintQualityInfo() const = 0;
    virtual bool useCustomPrintQuality() const = 0;
    virtual std::shared_ptr<ClearCoatInfo> getCurrentClearCoat() const = 0;
    virtual bool useClearCoat() const = 0;
    virtual std::vector<std::shared_ptr<MarginBorderlessInfo>> marginBorderlessInfos() const = 0;
    virtual MarginBorderlessLevel currentMarginBorderlessLevel() const = 0;
    virtual bool isRecommended25mmMarginMedia() const = 0;
    virtual bool isRecommended25mmMarginCurrentPapersize() const = 0;
    virtual bool isCurrentMediaPlain() const = 0;
    virtual bool canMonochromeTone() const = 0;
    // In 1/100 mm; 0 without a current roll.
    virtual int32_t getRollPaperWidth() const = 0;
    virtual bool useFinestQuality() const = 0;
    virtual bool useEasyPrintSettings() const = 0;
    // May be null.
    virtual std::shared_ptr<Size100mm> getDefaultPaperSize() const = 0;
    virtual bool isAvailableNesting() const = 0;
    virtual bool isAvailableSlotPaperSizeData(const PaperSizeData& data) const = 0;
    // 1 for a printer with roll paper, else 0.
    virtual int32_t getProductType() const = 0;
    // Chooses the printing bit depth for the document's images.
    virtual bool updatePrintBitInfo(IImageRootAccessor& imageRoot, IPrintable& printable) = 0;
    virtual BitDepth getPrintSettingBitDepth() const = 0;
    virtual bool usePrintOneWay() const = 0;
    // -1 for an empty or unknown id.
    virtual int32_t getCurrentPaperSizeIndexByID(const std::string& id) const = 0;
    // The paper size history when paperSize is set, else the slot size history.
    virtual std::vector<std::string> getSaveSelectHistoryIds(bool paperSize) const = 0;
    virtual StateID getPrintPurposeStatus() const = 0;
    virtual bool isDRPAvairable() const = 0;
    virtual bool isCurrentClearCoatExceptionWhite() const = 0;
    virtual bool isRecommendedMonochromeMedia() const = 0;
    virtual bool isCurrentColorModeColor() const = 0;
};

} // namespace qmk::model

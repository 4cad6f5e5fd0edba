// A print-settings double with plain fields for every answer.
#pragma once

#include "qmk/common/Range.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PaperSizeInfo.h"

namespace qmk::model::fakes {

// Answers print-settings queries from public fields that a test writes directly, so a changed
// field shows in the very next call. The fields are independent and nothing keeps a combination
// consistent: borderless can be true while canBorderless is false, and a test must set both when
// the code it drives reads both. Some answers are fixed instead, such as the lookups that find
// nothing, and a few are derived from a field that also serves another query. Only custom id
// generation and the print bit update change state, each by raising its own counter.
struct FakePrintSetting : IPrintSettingAccessor {
    bool rotate90 = false;
    bool canRotate90 = false;
    bool basedOnImage = false;
    bool basedOnSquareImage = false;
    bool rollPaper = false;
    bool canBorderless = false;
    bool borderless = false;
    bool fitRoll = false;
    bool inputBinRoll = false;
    bool posterIntent = false;
    bool proIntent = false;
    bool crp = false;
    bool drpAvailable = false;
    bool clearCoat = false;
    bool clearCoatExceptWhite = false;
    bool customQuality = false;
    bool finestQuality = false;
    bool easyPrintSettings = false;
    bool monochromeTone = false;
    bool oneWay = false;
    bool recommended25mmMedia = false;
    bool recommended25mmPaper = false;
    bool plainMedia = false;
    bool monochromeMedia = false;
    bool colorModeColor = true;
    // Independent of rollPaper: getRollPaperWidth returns this even when no roll is reported, and
    // turning rollPaper on leaves it at 0.
    int rollWidth = 0;
    // In hundredths of a millimetre, as the _100mm accessors hand it out unconverted; 21000 by
    // 29700 is A4 portrait. Setting rotate90 does not turn this rectangle or the printable one, so
    // a test of rotated paper has to swap the sides itself.
    Rect paper{0, 0, 21000, 29700};
    Rect printable{300, 300, 20400, 29100};
    // Also the upper end of both custom size ranges, whose lower end is fixed at 254, so keep each
    // side at 254 or more.
    Size customMax{32900, 1800000};
    std::shared_ptr<Size100mm> defaultPaper;
    // This flag and the two below answer for all sizes alike, because the methods that return them
    // ignore the paper size they are given.
    bool slotPaperAvailable = true;
    bool slotPaperSelectable = true;
    bool paperSelectable = true;
    // Null until set, and not linked to the paper rectangle: the id comes from here while the
    // sizes come from paper and printable. A test that changes the current paper usually has to
    // change both.
    std::shared_ptr<PaperSizeData> currentPaper;
    std::shared_ptr<MediaTypeData> currentMedia;
    std::shared_ptr<InputBin> currentBin;
    std::shared_ptr<RollPaperOption> rollOption;
    std::shared_ptr<PrintQualityInfo> quality;
    std::shared_ptr<ClearCoatInfo> currentClearCoat;
    std::vector<std::shared_ptr<PaperSizeData>> customSizes;
    std::vector<std::shared_ptr<MarginBorderlessInfo>> marginLevels;
    MarginBorderlessLevel marginLevel = MarginBorderlessLevel::Level0;
    // Separate from fitRoll: this is the answer of fitRollStatus, fitRoll that of isFitRoll.
    StateID fitRollState = StateID::Enabled;
    StateID purposeState = StateID::Enabled;
    BitDepth bitDepth = BitDepth::Bits8;
    std::vector<std::string> paperHistory;
    std::vector<std::string> slotHistory;
    MediaCategoryList categories;
    MediaCategoryNameMap categoryNames;
    int customIdCount = 0;
    int bitInfoUpdates = 0;

    MediaCategoryList mediaCategories() const override { return categories; }
    MediaCategoryNameMap mediaCategoryNames() const override { return categoryNames; }
    std::shared_ptr<MediaTypeData> currentMediaTypeData() const override { return currentMedia; }
    std::shared_ptr<RollPaperInfo> cloneCurrentRollPaperInfo() const override { return nullptr; }
    std::shared_ptr<RollPaperInfo> findRollPaperInfo(dp::RollMediaWidth) const override {
        return nullptr;
    }
    bool isRotate90Angle() const override { return rotate90; }
    bool canRotate90Angle() const override { return canRotate90; }
    bool canSelectPaperSize(const PaperSizeData&) const override { return paperSelectable; }
    bool canSelectSlotPaperSize(const PaperSizeData&) const override { return slotPaperSelectable; }
    // Refuses only names that hold a backslash. An empty name passes, and so does one already used
    // in customSizes.
    bool checkIsValidCustomPaperSizeName(const std::string& name) const override {
        return name.find('\\') == std::string::npos;
    }
    // Current paper and layout paper are one and the same here, so a test cannot make them differ.
    PaperSizeInfo currentPaperSizeInfo() const override { return currentLayoutPaperSizeInfo(); }
    PaperSizeInfo currentLayoutPaperSizeInfo() const override {
        // Only the two rectangles are filled in, from the fields as they stand at the call; the
        // rest of the info stays as constructed.
        PaperSizeInfo info;
        info.setPaperRect(Rect::create(paper));
        info.setPrintableRect(Rect::create(printable));
        return info;
    }
    Size paperRectSize_100mm() const override { return paper.getSize(); }
    Rect printableRect_100mm() const override { return printable; }
    Rect paperRect_100mm() const override { return paper; }
    std::pair<Range, Range> customPaperSizeRanges_100mm() const override {
        // Width range first, then height. With the default customMax the bounds are 254 and 32900
        // for the width, 254 and 1800000 for the height.
        return {Range(254, customMax.getWidth()), Range(254, customMax.getHeight())};
    }
    std::pair<Range, Range> slotCustomPaperSizeRanges_100mm() const override {
        return customPaperSizeRanges_100mm();
    }
    Size customPaperSizeMax_100mm() const override { return customMax; }
    std::vector<std::shared_ptr<PaperSizeData>> cloneAllCustomPaperSizes() const override {
        // The vector is copied but its elements are shared, so a caller that alters a returned
        // paper size alters the one held in customSizes.
        return customSizes;
    }
    std::string generateCustomPaperSizeID() override {
        // The counter is raised before use: the first id is MQT_FAKE_1, and customIdCount then
        // equals the number of ids handed out. Setting it back makes earlier ids come up again.
        return "MQT_FAKE_" + std::to_string(++customIdCount);
    }
    std::shared_ptr<InputBin> findInputBin(const std::string&) const override { return nullptr; }
    bool hasRollPaper() const override { return rollPaper; }
    bool canBorderlessPrint() const override { return canBorderless; }
    bool isBorderlessPrint() const override { return borderless; }
    bool isFitRoll() const override { return fitRoll; }
    bool isBasedOnImageSize() const override { return basedOnImage; }
    bool isBasedOnSquareImageSize() const override { return basedOnSquareImage; }
    bool hasPosterColorModeIntent() const override { return posterIntent; }
    bool hasProColorModeIntent() const override { return proIntent; }
    std::shared_ptr<PaperSizeData> currentPaperSizeData() const override { return currentPaper; }
    std::string currentPaperSizeId() const override {
        // Without a current paper the id is empty rather than an error.
        return currentPaper ? currentPaper->getId() : std::string();
    }
    bool useCRP() const override { return crp; }
    StateID fitRollStatus() const override { return fitRollState; }
    std::shared_ptr<InputBin> getCurrentInputBin() const override { return currentBin; }
    bool isCurrentInputBinRollPaper() const override { return inputBinRoll; }
    std::shared_ptr<RollPaperOption> rollPaperOption() const override { return rollOption; }
    std::shared_ptr<PrintQualityInfo> currentPrintQualityInfo() const override { return quality; }
    bool useCustomPrintQuality() const override { return customQuality; }
    std::shared_ptr<ClearCoatInfo> getCurrentClearCoat() const override { return currentClearCoat; }
    bool useClearCoat() const override { return clearCoat; }
    std::vector<std::shared_ptr<MarginBorderlessInfo>> marginBorderlessInfos() const override {
        return marginLevels;
    }
    MarginBorderlessLevel currentMarginBorderlessLevel() const override { return marginLevel; }
    bool isRecommended25mmMarginMedia() const override { return recommended25mmMedia; }
    bool isRecommended25mmMarginCurrentPapersize() const override { return recommended25mmPaper; }
    bool isCurrentMediaPlain() const override { return plainMedia; }
    bool canMonochromeTone() const override { return monochromeTone; }
    int32_t getRollPaperWidth() const override { return rollWidth; }
    bool useFinestQuality() const override { return finestQuality; }
    bool useEasyPrintSettings() const override { return easyPrintSettings; }
    std::shared_ptr<Size100mm> getDefaultPaperSize() const override { return defaultPaper; }
    // Follows the same flag as hasRollPaper, so nesting is available exactly when a roll is
    // reported.
    bool isAvailableNesting() const override { return rollPaper; }
    bool isAvailableSlotPaperSizeData(const PaperSizeData&) const override {
        return slotPaperAvailable;
    }
    // Derived from rollPaper too: 1 with a roll, 0 without.
    int32_t getProductType() const override { return rollPaper ? 1 : 0; }
    // Touches neither argument and always reports success; a test reads bitInfoUpdates to see how
    // often it was called.
    bool updatePrintBitInfo(IImageRootAccessor&, IPrintable&) override {
        ++bitInfoUpdates;
        return true;
    }
    BitDepth getPrintSettingBitDepth() const override { return bitDepth; }
    bool usePrintOneWay() const override { return oneWay; }
    // No id is ever found, not even that of an entry in customSizes.
    int32_t getCurrentPaperSizeIndexByID(const std::string&) const override { return -1; }
    std::vector<std::string> getSaveSelectHistoryIds(bool paperSize) const override {
        return paperSize ? paperHistory : slotHistory;
    }
    StateID getPrintPurposeStatus() const override { return purposeState; }
    bool isDRPAvairable() const override { return drpAvailable; }
    bool isCurrentClearCoatExceptionWhite() const override { return clearCoatExceptWhite; }
    bool isRecommendedMonochromeMedia() const override { return monochromeMedia; }
    bool isCurrentColorModeColor() const override { return colorModeColor; }
};

} // namespace qmk::model::fakes

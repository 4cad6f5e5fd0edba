// A print setting manager that answers like a printer with a cut-sheet bin
// ("Sheet", the default) and a roll bin ("Roll"): it records every call as a
// line of text and writes back into the model what the printer library would.
#pragma once

#include "qmk/common/Range.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model::testing {

// Each override first appends its line to calls, which is mutable because most of the interface is
// const. Some then write the new value into the model; the others only record and answer. Where
// the current bin or paper is switched by index or by updateCurrentPaperSize, geometry runs
// afterwards so that the layout sizes follow.
class RecordingPrintSettingManager : public IPrintSettingManager {
public:
    // Every call, "name" or "name argument".
    mutable std::vector<std::string> calls;
    // What a favourite leaves current: the manager makes the printer's entry
    // of this id current; deserializeFavorite answers favoriteResult.
    std::string favoritePaperId = "A4";
    // Returned as it is, after the paper has been switched: a result other than Success still
    // leaves favoritePaperId current.
    MQTResult favoriteResult = MQTResult::Success;
    // Empty stands for "no profile" and makes fetchCurrentIccProfile answer false.
    std::string iccProfilePath;
    // When set, storing custom sizes makes this paper current.
    std::shared_ptr<PaperSizeData> currentAfterCustomUpdate;
    // What updateCustomPaperSizes answers: false when their file was not written.
    bool customSizesStored = true;
    // The printer's rolls are this wide (1/100 mm).
    int32_t rollWidth = 32900;

    static std::shared_ptr<InputBin> bin(const std::string& id, dp::InputBinType type) {
        auto bin = InputBin::create();
        bin->setId(id);
        bin->setName(id);
        bin->setInputBinType(type);
        return bin;
    }
    // Width and height are in 1/100 mm, so 21000 by 29700 is a paper of 210 by 297 mm. The id
    // serves as the name too.
    static std::shared_ptr<PaperSizeData> paper(const std::string& id, int32_t width,
                                                int32_t height) {
        auto paper = PaperSizeData::create();
        paper->setId(id);
        paper->setName(id);
        paper->setFixedFormPaperSize_100mm(Size100mm::create(width, height));
        return paper;
    }

    // The printer's settings, as a re-read leaves them: the cut-sheet bin,
    // A4, A3 and a square paper, one roll, fit to roll off.
    void fill(PrintSetting& setting) const {
        // Each bin has a width range followed by a height range in 1/100 mm. The roll takes
        // lengths up to 1800000, which is 18 m, while the cut-sheet bin ends at 483 mm.
        setting.setCustomPaperSizeLimits_100mm(
            {{"Sheet", {Range(8900, 32900), Range(12700, 48300)}},
             {"Roll", {Range(20300, 32900), Range(12700, 1800000)}}});
        // The overall ranges span both bins: the smallest width, 8900, comes from "Sheet" and the
        // greatest height, 1800000, from "Roll". Keep them in step with the limits per bin above.
        setting.setCustomPaperSizeWidthRange_100mm(Range::create(8900, 32900));
        setting.setCustomPaperSizeHeightRange_100mm(Range::create(12700, 1800000));
        setting.setHasRollPaper(true);
        auto option = RollPaperOption::create();
        auto roll = RollPaperInfo::create();
        roll->setId(static_cast<dp::RollMediaWidth>(1));
        // The name is fixed text. A test that sets another rollWidth changes the width below but
        // not this name.
        roll->setName("Roll 329 mm");
        roll->setWidth_100mm(static_cast<uint32_t>(rollWidth));
        option->setRollPaperOptions({roll});
        option->setCurrentRollPaperIndex(0);
        setting.setRollPaperOption(option);
        setting.setDefaultInputBin(sheet);
        // The bins and papers handed over are this object's own members, the same ones at every
        // fill, whereas the roll option and its roll are created anew each time.
        setting.setAllInputBins({sheet, roll_}, 0);
        setting.setAllPrinterPaperSizes({a4, a3, square});
        setting.setDefaultPaperSizeID("A4");
        // The order counts: the printer's papers are set first, then the full list is rebuilt from
        // them, and only then is A4 looked up by its id.
        setting.updateAllPaperSizes();
        setting.setCurrentPaperSize(setting.getPaperSizeByID("A4"));
        setting.setCanPrintOneWay(true);
        // Comes last because it reads the current bin and paper that the lines above have set.
        geometry(setting);
    }

    bool initializeLanguage(const std::string& languageCode) const override {
        calls.push_back("initializeLanguage " + languageCode);
        return true;
    }
    // Leaves the same state as fetchAll, so only the recorded line tells a test which of the two
    // was called. Either one makes A4 current again, whatever paper was chosen before.
    bool initializeToDefault(PrintSetting& setting) const override {
        calls.push_back("initializeToDefault");
        fill(setting);
        return true;
    }
    bool fetchAll(PrintSetting& setting) const override {
        calls.push_back("fetchAll");
        fill(setting);
        return true;
    }
    bool canDeserializeFavorite(bool relationFavorite, int32_t printerIndex, bool fitRollMode,
                                const favorite::ColorModeData&,
                                const favorite::PrintSettingData&) const override {
        // The three values follow each other without separators, and a bool prints as 0 or 1:
        // true, index 0 and false give "canDeserializeFavorite 100".
        calls.push_back("canDeserializeFavorite " + std::to_string(relationFavorite) +
                        std::to_string(printerIndex) + std::to_string(fitRollMode));
        return true;
    }
    MQTResult deserializeFavorite(bool, bool, const favorite::ColorModeData&, PrintSetting& setting,
                                  const favorite::PrintSettingData&) const override {
        calls.push_back("deserializeFavorite");
        // Looks the paper up in the model by id, so favoritePaperId should name a paper the model
        // holds, such as "A3" after a fill. The layout sizes are not recomputed here.
        setting.setCurrentPaperSize(setting.getPaperSizeByID(favoritePaperId));
        return favoriteResult;
    }
    bool changeCurrentMediaType(PrintSetting&,
                                const std::shared_ptr<MediaTypeData>&) const override {
        calls.push_back("changeCurrentMediaType");
        return true;
    }
    bool resetCurrentPrinterInfo(PrintSetting&, bool* changed, bool* allDefault) const override {
        calls.push_back("resetCurrentPrinterInfo");
        // Both out parameters are optional; a caller may pass null for either. The fixed answer is
        // "something changed, but not everything is at its default".
        if (changed) {
            *changed = true;
        }
        if (allDefault) {
            *allDefault = false;
        }
        return true;
    }
    bool changeCurrentPaperSizeIndex(PrintSetting& setting, int32_t index) const override {
        calls.push_back("changeCurrentPaperSizeIndex " + std::to_string(index));
        // The index is resolved by the model, and the paper must be current before geometry reads
        // it.
        setting.setCurrentPaperSize(setting.getPaperSize(index));
        geometry(setting);
        return true;
    }
    bool fetchCustomPaperSizes(PrintSetting&) const override {
        calls.push_back("fetchCustomPaperSizes");
        return true;
    }
    bool updateCustomPaperSizes(
        PrintSetting& setting,
        const std::vector<std::shared_ptr<PaperSizeData>>& sizes) const override {
        calls.push_back("updateCustomPaperSizes");
        // The new sizes enter the model before the full list is rebuilt, and a paper is made
        // current only after that. With currentAfterCustomUpdate null, this method does not touch
        // the current paper.
        setting.setAllCustomPaperSizes(sizes);
        setting.updateAllPaperSizes();
        if (currentAfterCustomUpdate) {
            setting.setCurrentPaperSize(currentAfterCustomUpdate);
        }
        // The answer comes after the model has been updated, so with customSizesStored false a
        // test sees the new sizes in the model together with a failed store.
        return customSizesStored;
    }
    bool changeCurrentPaperSettings(PrintSetting&, const std::shared_ptr<MediaTypeData>&,
                                    const std::string& inputBinId,
                                    const std::shared_ptr<RollPaperInfo>&) const override {
        // Only the bin id is recorded. The media type and the roll are ignored, and the model
        // stays as it is.
        calls.push_back("changeCurrentPaperSettings " + inputBinId);
        return true;
    }
    bool changeCurrentInputBinIndex(PrintSetting& setting, int32_t index) const override {
        calls.push_back("changeCurrentInputBinIndex " + std::to_string(index));
        // The index is set first so that geometry sees the new bin. With A4 current, going from
        // "Sheet" to "Roll" turns the layout from 21000 by 29700 into 32900 by 100000.
        setting.setCurrentInputBinIndex(index);
        geometry(setting);
        return true;
    }
    bool changeCurrentPrintQualityIndex(PrintSetting&, int32_t index, bool) const override {
        // The trailing bool is not recorded, so calls that differ only in it leave the same line.
        calls.push_back("changeCurrentPrintQualityIndex " + std::to_string(index));
        return true;
    }
    bool changeUseFinestPrintQuality(PrintSetting& setting, bool flag) const override {
        calls.push_back("changeUseFinestPrintQuality " + std::to_string(flag));
        setting.setIsFinestQuality(flag);
        return true;
    }
    bool updatePrintBitInfo(PrintSetting&, IImageRootAccessor&, IPrintable&) override {
        calls.push_back("updatePrintBitInfo");
        return true;
    }
    bool changeCurrentRollPaperIndex(PrintSetting&, int32_t index) override {
        calls.push_back("changeCurrentRollPaperIndex " + std::to_string(index));
        return true;
    }
    bool changeRollPaperOption(PrintSetting&,
                               const std::shared_ptr<RollPaperOption>&) const override {
        calls.push_back("changeRollPaperOption");
        return true;
    }
    bool changeCurrentBorderless(PrintSetting& setting, bool flag) const override {
        calls.push_back("changeCurrentBorderless " + std::to_string(flag));
        setting.setIsBorderlessPrint(flag);
        return true;
    }
    bool changeCurrentFitRoll(PrintSetting& setting, bool flag) const override {
        calls.push_back("changeCurrentFitRoll " + std::to_string(flag));
        setting.setIsFitRoll(flag);
        return true;
    }
    bool changeCurrentFitRollMode(PrintSetting&, bool flag) const override {
        calls.push_back("changeCurrentFitRollMode " + std::to_string(flag));
        return true;
    }
    bool changeCurrentFitRollAspectRatio(PrintSetting&, const Size& ratio) const override {
        // Recorded as width, "x", height: a ratio of 16 to 9 ends in "16x9".
        calls.push_back("changeCurrentFitRollAspectRatio " + std::to_string(ratio.getWidth()) +
                        "x" + std::to_string(ratio.getHeight()));
        return true;
    }
    bool resetFitRollAspectRatio(PrintSetting&) const override {
        calls.push_back("resetFitRollAspectRatio");
        return true;
    }
    bool changeBorderlessPrintForceON(PrintSetting&, bool flag) const override {
        calls.push_back("changeBorderlessPrintForceON " + std::to_string(flag));
        return true;
    }
    bool changeCurrentClearCoatIndex(PrintSetting&, int32_t index) const override {
        calls.push_back("changeCurrentClearCoatIndex " + std::to_string(index));
        return true;
    }
    bool fetchCurrentIccProfile(PrintSetting&, std::string& profileName) const override {
        calls.push_back("fetchCurrentIccProfile");
        // The caller's string is overwritten even when the answer is false; it is then empty and
        // does not keep its former text.
        profileName = iccProfilePath;
        return !iccProfilePath.empty();
    }
    bool changeCurrentColorMode(PrintSetting&, ColorModeID) const override {
        calls.push_back("changeCurrentColorMode");
        return true;
    }
    bool changeCurrentMarginBorderlessLevel(PrintSetting& setting,
                                            MarginBorderlessLevel level) const override {
        // The level is written as the number of its enum value, not as a name, so an expected line
        // has to contain that number.
        calls.push_back("changeCurrentMarginBorderlessLevel " +
                        std::to_string(static_cast<int>(level)));
        setting.setMarginBorderlessLevel(level);
        return true;
    }
    bool applyNestingRollPaperSize(PrintSetting&, const Size100mm&) const override {
        calls.push_back("applyNestingRollPaperSize");
        return true;
    }
    bool updateCurrentPaperSize(PrintSetting& setting,
                                const std::shared_ptr<PaperSizeData>& size) const override {
        // A null size is accepted: it is recorded as "none" and becomes the current paper, a case
        // geometry checks for.
        calls.push_back("updateCurrentPaperSize " + (size ? size->getId() : std::string("none")));
        setting.setCurrentPaperSize(size);
        geometry(setting);
        return true;
    }
    bool changePrintHeadWay(PrintSetting& setting, bool oneWay) const override {
        calls.push_back("changePrintHeadWay " + std::to_string(oneWay));
        setting.setIsPrintOneWay(oneWay);
        return true;
    }
    bool changeCurrentRotate90Angle(PrintSetting& setting, bool flag) const override {
        calls.push_back("changeCurrentRotate90Angle " + std::to_string(flag));
        setting.setIsRotate90Angle(flag);
        return true;
    }
    bool changeCurrentPrintPurposeIndex(PrintSetting&, int32_t index) override {
        calls.push_back("changePrintPurposeIndex " + std::to_string(index));
        return true;
    }

    // The paper the layout uses follows the current bin and paper: the
    // paper's own size on the cut-sheet bin, a strip of the roll one metre
    // long on the roll bin; printable 3 mm in.
    void geometry(PrintSetting& setting) const {
        auto bin = setting.getCurrentInputBin();
        auto paper = setting.getCurrentPaperSize();
        // Null both without a current paper and for a paper without a fixed size; the branches
        // below test for it before reading a width.
        auto size = paper ? paper->getFixedFormPaperSize_100mm() : nullptr;
        Size layout;
        // The roll bin is tested first, so on a roll the chosen paper has no influence on the
        // layout. The length of 100000 is the metre in 1/100 mm.
        if (bin && bin->getIsRollPaper()) {
            layout = Size(rollWidth, 100000);
        } else if (size) {
            layout = Size(size->width(), size->height());
        }
        setting.setLayoutPaperRectSize_100mm(Size::create(layout));
        // The 600 is the 300 margin taken off on both sides. For A4 the rectangle starts at 300,
        // 300 and measures 20400 by 29100.
        setting.setLayoutPrintableRect_100mm(
            Rect::create(300, 300, layout.getWidth() - 600, layout.getHeight() - 600));
        setting.setPaperRectSize_100mm(Size::create(layout));
    }

    // Calls whose text starts with prefix.
    size_t count(const std::string& prefix) const {
        size_t n = 0;
        for (const auto& call : calls) {
            // Searching backwards from position 0 can only match at the very start, so this tests
            // for a prefix. "changeCurrentFitRoll" therefore also counts the lines of
            // changeCurrentFitRollMode and changeCurrentFitRollAspectRatio; with a space at the
            // end it counts only its own.
            n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Built once for each manager and public, so a test can compare the model's current bin or
    // paper with these very objects.
    std::shared_ptr<InputBin> sheet = bin("Sheet", dp::InputBinType::CutSheet);
    std::shared_ptr<InputBin> roll_ = bin("Roll", dp::InputBinType::Roll);
    std::shared_ptr<PaperSizeData> a4 = paper("A4", 21000, 29700);
    std::shared_ptr<PaperSizeData> a3 = paper("A3", 29700, 42000);
    std::shared_ptr<PaperSizeData> square = paper("Square", 20000, 20000);
};

} // namespace qmk::model::testing

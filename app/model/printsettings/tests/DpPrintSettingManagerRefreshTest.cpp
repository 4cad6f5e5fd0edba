// The settings manager's refresh against the printer library: the model on
// the library's manager, started on the emulator's roll printer, each case
// on a copy of its profile edited for the variant the case needs.
#include "EmulatorAdaptersFixture.h"
#include "RecordingObserver.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/PrinterAppFilter.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/printsettings/DpPrintSettingManager.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include "dp/print/JobDataCreator.h"
#include "dp/rasterprint/ComDumpParamConverter.h"
#include "dp/setting/PrintSettingManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using testing::EmulatorAdapters;
using testing::RecordingObserver;
using testing::replaceInFile;

constexpr const char* MATTE = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000102";
constexpr const char* GLOSS = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000101";
constexpr const char* A4 = "iso_a4_210x297mm";
constexpr const char* A3 = "iso_a3_297x420mm";

using ProfileEdit = std::function<void(const std::filesystem::path&)>;

class RefreshOnEditedPrinter : public EmulatorAdapters {
protected:
    // The roll printer as the edit leaves its profile, registered and
    // current, and the model started on the library's manager.
    void startWith(const ProfileEdit& edit) {
        const auto profile = copyProfile("lx-q4");
        edit(profile);
        ASSERT_NO_FATAL_FAILURE(startEmulatorFrom(profile));
        ASSERT_NO_FATAL_FAILURE(registerPrinter());
        // The library keeps a printer's settings across registrations.
        manager().initializeAllSettings();
        model_->initializeAtStartup(std::make_unique<DpPrintSettingManager>(), true, false,
                                    MarginBorderlessLevel::Level1, "en", nullptr, nullptr,
                                    &category_);
        ASSERT_TRUE(model_->fetchAll());
    }
    // The next case starts on a new model and a new registration.
    void endCase() {
        model_ = PrintSetting::create();
        while (manager().numOfPrinters() > 0) {
            manager().removePrinter(0);
        }
        ASSERT_EQ(manager().currentPrinter(), nullptr);
    }
    static std::shared_ptr<dp::print::PrintSettingManager> settings() {
        return dp::print::PrinterManager::instance().currentPrinter();
    }
    std::shared_ptr<MediaTypeData> mediaType(const std::string& id) const {
        for (const auto& type : model_->getMediaTypes()) {
            if (type->getId() == id) {
                return type;
            }
        }
        return nullptr;
    }
    void selectPaper(const std::string& id) {
        const int32_t index = model_->getPaperSizeIndexByID(id);
        ASSERT_GE(index, 0) << id << " is not in the model's list";
        model_->changeCurrentPaperSizeIndex(index, nullptr);
        ASSERT_NE(model_->getCurrentPaperSize(), nullptr);
        ASSERT_EQ(model_->getCurrentPaperSize()->getId(), id);
    }

    // Every step of the refresh shows what the library now holds.
    void expectModelFollowsLibrary() const {
        const auto s = settings();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(model_->getCurrentMediaType(), nullptr);
        EXPECT_EQ(model_->getCurrentMediaType()->getId(), s->media().currentValue());
        ASSERT_NE(model_->getCurrentInputBin(), nullptr);
        EXPECT_EQ(model_->getCurrentInputBin()->getId(), s->inputBin().currentValue());
        const auto paper = model_->getCurrentPaperSize();
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->getIsCustom() ? std::string(PrintSettingUtility::PAPER_SIZE_ID_CUSTOM)
                                       : paper->getId(),
                  s->papersize().currentValue());
        EXPECT_EQ(model_->getPaperSizeByID(paper->getId()), paper) << "a paper of the list";
        const auto rect = model_->getPaperRectSize_100mm();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->getWidth(),
                  static_cast<int32_t>(s->paperSizeSize().currentValue().width()));
        EXPECT_EQ(rect->getHeight(),
                  static_cast<int32_t>(s->paperSizeSize().currentValue().height()));
        const auto printable = model_->getPrintableRect_100mm();
        ASSERT_NE(printable, nullptr);
        EXPECT_EQ(printable->getLeft(), s->printArea().currentValue().x);
        EXPECT_EQ(printable->getWidth(), s->printArea().currentValue().width);
        const int32_t quality = model_->getCurrentPrintQualityIndex();
        ASSERT_GE(quality, 0);
        EXPECT_EQ(model_->getPrintQualities()[quality]->getId(), s->printQuality().currentValue());
        EXPECT_EQ(model_->getIsBorderlessPrint(),
                  s->borderlessPrint().status() == dp::PrintSettingStatus::Available &&
                      s->borderlessPrint().currentValue() == dp::BorderlessPrint::On);
        EXPECT_EQ(model_->getIsRotate90Angle(),
                  s->rotate90Angle().status() == dp::PrintSettingStatus::Available &&
                      s->rotate90Angle().currentValue());
        EXPECT_EQ(model_->getIsPrintOneWay(),
                  s->printHeadWay().status() == dp::PrintSettingStatus::Available &&
                      s->printHeadWay().currentValue() == dp::PrintHeadWay::OneWay);
    }

    fakes::FakeCategory category_;
    std::shared_ptr<PrintSetting> model_ = PrintSetting::create();
};

// The matte media allows papers of 99 cm at most.
void limitMatteLength(const std::filesystem::path& profile) {
    ASSERT_EQ(
        replaceInFile(profile / "media" / MATTE / "HMI1.xml",
                      "<medium_category>03</medium_category>\n<operationflag>0000000000000001",
                      "<medium_category>03</medium_category>\n<operationflag>0000000000000400"),
        1);
}

// The case table of the paper a change to the matte media leaves: the
// model's paper when the new media keeps it, else the printer's default
// paper, else the first paper of the model's list; every later step is then
// read for that paper. The user's custom papers are a short one and one
// longer than the matte media allows.
TEST_F(RefreshOnEditedPrinter, AMediaChangeThatRemovesThePaperSelectsTheRequestedDefaultOrFirst) {
    struct Case {
        const char* name;
        const char* before;
        bool longDefault; // the default paper A4 made longer than the matte media allows
        const char* after;
    };
    const std::vector<Case> cases{
        {"a paper the new media keeps", "MQT_short", false, "MQT_short"},
        {"a paper too long for the new media", "MQT_long", false, A4},
        {"the default paper too long as well", "MQT_long", true, "MQT_short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startWith([&](const std::filesystem::path& profile) {
            limitMatteLength(profile);
            if (c.longDefault) {
                ASSERT_EQ(replaceInFile(profile / "capability.xml",
                                        "papersize=\"iso_a4_210x297mm\">21000,29700<",
                                        "papersize=\"iso_a4_210x297mm\">21000,120000<"),
                          1);
            }
        }));
        model_->changeCurrentMediaType(mediaType(GLOSS));
        ASSERT_EQ(settings()->media().currentValue(), GLOSS);
        ASSERT_EQ(settings()->papersize().defaultValue(), A4);
        ASSERT_EQ(model_->updateCustomPaperSizes(
                      {PaperSizeData::createCustom("MQT_short", "Short", Size100mm(30000, 50000)),
                       PaperSizeData::createCustom("MQT_long", "Long", Size100mm(30000, 150000))},
                      nullptr),
                  MQTResult::Success);
        ASSERT_NO_FATAL_FAILURE(selectPaper(c.before));
        ASSERT_EQ(settings()->papersize().currentValue(),
                  PrintSettingUtility::PAPER_SIZE_ID_CUSTOM);

        model_->changeCurrentMediaType(mediaType(MATTE));
        ASSERT_EQ(settings()->media().currentValue(), MATTE);
        EXPECT_EQ(model_->getPaperSizeByID("MQT_long"), nullptr) << "too long for the media";
        EXPECT_EQ(model_->getPaperSizeByID(A4) == nullptr, c.longDefault);
        ASSERT_NE(model_->getPaperSize(0), nullptr);
        EXPECT_EQ(model_->getPaperSize(0)->getId(), "MQT_short") << "the first of the list";

        ASSERT_NE(model_->getCurrentPaperSize(), nullptr);
        EXPECT_EQ(model_->getCurrentPaperSize()->getId(), c.after);
        expectModelFollowsLibrary();
        ASSERT_NO_FATAL_FAILURE(endCase());
    }
}

// A media change re-reads the paper sizes from the capability and the media,
// not from the bins' size ranges, so a fixed paper the new media still lists
// stays the library's paper even when no bin of that media takes its length;
// the library then offers no bin. The model, with no bin, lists no paper and
// its refresh finds none to select; choosing a media that takes the paper
// gives the bins and papers back.
TEST_F(RefreshOnEditedPrinter, AFixedPaperNoBinOfTheNewMediaTakesIsKeptWithoutABin) {
    ASSERT_NO_FATAL_FAILURE(startWith([](const std::filesystem::path& profile) {
        limitMatteLength(profile);
        ASSERT_EQ(replaceInFile(profile / "capability.xml",
                                "papersize=\"iso_a4_210x297mm\">21000,29700<",
                                "papersize=\"iso_a4_210x297mm\">21000,120000<"),
                  1);
    }));
    model_->changeCurrentMediaType(mediaType(GLOSS));
    ASSERT_NO_FATAL_FAILURE(selectPaper(A4));
    ASSERT_NE(model_->getCurrentInputBin(), nullptr);

    EXPECT_FALSE(model_->changeCurrentMediaType(mediaType(MATTE)));
    const auto s = settings();
    EXPECT_EQ(s->media().currentValue(), MATTE);
    EXPECT_EQ(s->papersize().status(), dp::PrintSettingStatus::Available);
    EXPECT_EQ(s->papersize().currentValue(), A4);
    EXPECT_EQ(s->inputBin().status(), dp::PrintSettingStatus::Unavailable);
    EXPECT_TRUE(s->inputBin().values().empty());
    EXPECT_TRUE(model_->getInputBins().empty());
    EXPECT_EQ(model_->getCurrentInputBin(), nullptr);
    EXPECT_EQ(model_->numOfAllPaperSizes(), 0u);

    EXPECT_TRUE(model_->changeCurrentMediaType(mediaType(GLOSS)));
    EXPECT_EQ(s->papersize().currentValue(), A4);
    EXPECT_EQ(s->inputBin().status(), dp::PrintSettingStatus::Available);
    EXPECT_NE(model_->getPaperSizeByID(A4), nullptr);
    expectModelFollowsLibrary();
}

// Every bin's custom size range is read with the printer's capabilities, so
// a change of bin needs no new read: a bin the printer names a range for
// lists the papers that fit it, a bin without one lists none. The roll
// printer gives its height ranges in the recommended list, which names its
// sheet bin beside the rolls; a printer whose list names only the rolls
// shows no paper on the sheet.
TEST_F(RefreshOnEditedPrinter, AfterABinChangeThePapersAreThoseThatFitTheNewBinsRange) {
    struct Case {
        const char* name;
        bool sheetRangeNamed;
    };
    for (const auto& c :
         std::vector<Case>{{"as the printer is", true},
                           {"without a sheet range in the recommended list", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startWith([&](const std::filesystem::path& profile) {
            if (!c.sheetRangeNamed) {
                ASSERT_EQ(replaceInFile(profile / "capability.xml",
                                        "<ravo:papersize_custom_height_recommended "
                                        "inputbin=\"inputbin_p1\">25400:160000"
                                        "</ravo:papersize_custom_height_recommended>\n",
                                        ""),
                          1);
            }
        }));
        const auto ranges = settings()->paperSizeCustomSize().capabilities();
        EXPECT_EQ(ranges.count("CUT_SHEET"), c.sheetRangeNamed ? 1u : 0u);
        const auto fixed = settings()->paperSizeSize().capabilities();
        const auto bins = model_->getInputBins();
        ASSERT_EQ(bins.size(), 3u);
        // From the roll to the sheet and back.
        for (const int32_t index : {2, 0, 1}) {
            const std::string bin = bins[index]->getId();
            SCOPED_TRACE(bin);
            model_->changeCurrentInputBinIndex(index);
            ASSERT_EQ(settings()->inputBin().currentValue(), bin);
            std::vector<std::string> fitting;
            if (const auto range = ranges.find(bin); range != ranges.end()) {
                for (const auto& id : settings()->papersize().values()) {
                    const auto size = fixed.find(id);
                    if (size != fixed.end() && range->second.width.contains(size->second.width()) &&
                        range->second.height.contains(size->second.height())) {
                        fitting.push_back(id);
                    }
                }
            }
            std::vector<std::string> listed;
            for (const auto& paper : model_->getPrinterPaperSizes()) {
                listed.push_back(paper->getId());
            }
            std::sort(fitting.begin(), fitting.end());
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(listed, fitting);
            EXPECT_EQ(listed.empty(), bin == "CUT_SHEET" && !c.sheetRangeNamed);
        }
        ASSERT_NO_FATAL_FAILURE(endCase());
    }
}

// The refresh reads the settings in its fixed order: each step's property is
// announced after the one of the step before it.
TEST_F(RefreshOnEditedPrinter, TheRefreshReadsTheSettingsInItsFixedOrder) {
    ASSERT_NO_FATAL_FAILURE(startWith([](const std::filesystem::path&) {}));
    // Values the next read corrects, so that each step announces.
    model_->setHasRollPaper(!model_->getHasRollPaper());
    model_->setHasPosterColorModeIntent(!model_->getHasPosterColorModeIntent());
    model_->setCanMonochromeTone(!model_->getCanMonochromeTone());
    model_->setRollPaperOption(nullptr);
    model_->setCanBorderlessPrint(!model_->getCanBorderlessPrint());
    const auto other = [](StateID state) {
        return state == StateID::Hidden ? StateID::Enabled : StateID::Hidden;
    };
    model_->setFitRollStatus(other(model_->getFitRollStatus()));
    model_->setClearCoatStatus(other(model_->getClearCoatStatus()));
    model_->setCanPrintOneWay(!model_->getCanPrintOneWay());
    model_->setRotate90AngleStatus(other(model_->getRotate90AngleStatus()));

    RecordingObserver observer;
    model_->addObserver(&observer);
    const DpPrintSettingManager library;
    EXPECT_TRUE(library.fetchAll(*model_));
    model_->removeObserver(&observer);

    const std::vector<std::pair<const char*, PropertyId>> steps{
        {"custom size range", pid::PrintSetting_CustomPaperSizeWidthRange_100mm},
        {"roll paper support", pid::PrintSetting_HasRollPaper},
        {"media", pid::PrintSetting_MediaTypes},
        {"bins", pid::PrintSetting_CurrentInputBinIndex},
        {"purpose", pid::PrintSetting_PrintPurposes},
        {"paper sizes", pid::PrintSetting_AllPrinterPaperSizes},
        {"colour-mode intents", pid::PrintSetting_HasPosterColorModeIntent},
        {"monochrome tone", pid::PrintSetting_CanMonochromeTone},
        {"roll paper", pid::PrintSetting_RollPaperOption},
        {"quality", pid::PrintSetting_PrintQualities},
        {"borderless", pid::PrintSetting_CanBorderlessPrint},
        {"purpose again", pid::PrintSetting_PrintPurposes},
        {"fit to roll", pid::PrintSetting_FitRollStatus},
        {"clear coat", pid::PrintSetting_ClearCoatStatus},
        {"margin level", pid::PrintSetting_MarginBorderlessLevels},
        {"one-way printing", pid::PrintSetting_CanPrintOneWay},
        {"turn", pid::PrintSetting_Rotate90AngleStatus},
    };
    auto from = observer.ids.begin();
    for (const auto& [name, id] : steps) {
        const auto at = std::find(from, observer.ids.end(), id);
        ASSERT_NE(at, observer.ids.end()) << name << " is not read after the step before it";
        from = at + 1;
    }
    expectModelFollowsLibrary();
}

// A turn the library has on is kept only for a paper that can turn: a
// portrait paper no longer than the roll is wide. Otherwise the refresh
// switches it off in the library and the model.
TEST_F(RefreshOnEditedPrinter, ATurnFoundOnForAPaperThatCannotTurnIsSwitchedOffInLibraryAndModel) {
    ASSERT_NO_FATAL_FAILURE(startWith([](const std::filesystem::path&) {}));
    ASSERT_EQ(model_->getRotate90AngleStatus(), StateID::Enabled);
    const auto option = model_->getRollPaperOption();
    ASSERT_NE(option, nullptr);
    const auto rolls = option->getRollPaperOptions();
    ASSERT_GE(rolls.size(), 2u);
    const auto byWidth = [](const auto& a, const auto& b) {
        return a->getWidth_100mm() < b->getWidth_100mm();
    };
    const auto narrow = std::min_element(rolls.begin(), rolls.end(), byWidth) - rolls.begin();
    const auto wide = std::max_element(rolls.begin(), rolls.end(), byWidth) - rolls.begin();
    // A4 is 297 mm long: longer than the narrow roll is wide, shorter than the wide one.
    ASSERT_LT(rolls[narrow]->getWidth_100mm(), 29700u);
    ASSERT_GE(rolls[wide]->getWidth_100mm(), 29700u);

    struct Case {
        const char* name;
        int32_t roll;
        const char* paper;
        bool kept;
    };
    const std::vector<Case> cases{
        {"A4 on the wide roll", static_cast<int32_t>(wide), A4, true},
        {"A4 on the narrow roll", static_cast<int32_t>(narrow), A4, false},
        {"A4 across on the wide roll", static_cast<int32_t>(wide), "iso_a4_210x297mm_R", false},
        {"A3 on the wide roll", static_cast<int32_t>(wide), A3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model_->changeCurrentRollPaperIndex(c.roll);
        ASSERT_EQ(settings()->rollMediaWidth().currentValue(), rolls[c.roll]->getId());
        ASSERT_NO_FATAL_FAILURE(selectPaper(c.paper));
        ASSERT_EQ(settings()->papersize().currentValue(), c.paper);
        ASSERT_TRUE(manager().setRotate90Angle(true));
        ASSERT_TRUE(settings()->rotate90Angle().currentValue());

        model_->fetchAll();
        EXPECT_EQ(settings()->rotate90Angle().currentValue(), c.kept);
        EXPECT_EQ(model_->getIsRotate90Angle(), c.kept);
        EXPECT_EQ(model_->getCanRotate90Angle(), c.kept);
        expectModelFollowsLibrary();
    }
}

// The application-filter setting follows the media's qualities: a media
// whose qualities all say "none" has no filter to apply. The recipes'
// question and the CRP state give the same answer for every media.
TEST_F(RefreshOnEditedPrinter, ThePrintersApplicationFilterDecidesCrpAndTheRecipesAlike) {
    struct Case {
        const char* name;
        bool glossFiltered;
    };
    for (const auto& c : std::vector<Case>{{"as the printer is", true},
                                           {"the gloss media without filter", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startWith([&](const std::filesystem::path& profile) {
            if (c.glossFiltered) {
                return;
            }
            for (const char* file : {"HMI1.xml", "HMI2.xml"}) {
                const auto hmi = profile / "media" / GLOSS / file;
                ASSERT_EQ(replaceInFile(hmi, "<app_filter_id>F001</app_filter_id>", ""), 1);
                ASSERT_EQ(replaceInFile(hmi, "</printquality_rgb>",
                                        "<app_filter_id>none</app_filter_id></printquality_rgb>"),
                          4);
            }
        }));
        for (const auto& [media, applies] : std::vector<std::pair<const char*, bool>>{
                 {MATTE, true}, {GLOSS, c.glossFiltered}, {MATTE, true}}) {
            SCOPED_TRACE(media);
            const auto type = mediaType(media);
            ASSERT_NE(type, nullptr);
            model_->changeCurrentMediaType(type);
            ASSERT_EQ(settings()->media().currentValue(), media);
            EXPECT_EQ(settings()->appFilterID().status() == dp::PrintSettingStatus::Available,
                      applies);
            EXPECT_EQ(PrinterAppFilter::isApplied(), applies);
            EXPECT_EQ(model_->getCrpStatus(), applies ? StateID::Enabled : StateID::Disabled);
        }
        ASSERT_NO_FATAL_FAILURE(endCase());
    }
}

// A print job's data record, made by the printer library after the model's
// changes, carries the media, quality and bin chosen in the model.
TEST_F(RefreshOnEditedPrinter, AJobRecordMadeAfterTheChangesCarriesTheChosenMediaQualityAndBin) {
    ASSERT_NO_FATAL_FAILURE(startWith([](const std::filesystem::path&) {}));
    const auto matte = mediaType(MATTE);
    ASSERT_NE(matte, nullptr);
    ASSERT_NE(settings()->media().currentValue(), MATTE);
    model_->changeCurrentMediaType(matte);

    const auto bins = model_->getInputBins();
    int32_t roll = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(bins.size()); ++i) {
        if (bins[i]->getId() == "ROLL_02") {
            roll = i;
        }
    }
    ASSERT_GE(roll, 0);
    ASSERT_NE(model_->getCurrentInputBinIndex(), roll);
    model_->changeCurrentInputBinIndex(roll);

    const auto qualities = model_->getPrintQualities();
    int32_t quality = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(qualities.size()); ++i) {
        if (qualities[i]->getIsEnabled() && i != model_->getCurrentPrintQualityIndex()) {
            quality = i;
        }
    }
    ASSERT_GE(quality, 0);
    const dp::PrintQuality chosen = qualities[quality]->getId();
    EXPECT_TRUE(model_->changeCurrentPrintQualityIndex(quality, true));
    expectModelFollowsLibrary();
    ASSERT_EQ(model_->getCurrentMediaType()->getId(), MATTE);
    ASSERT_EQ(model_->getCurrentInputBin()->getId(), "ROLL_02");

    const dp::print::JobDataCreator creator(settings());
    const auto& doc = creator.comdmpInfoDoc;
    EXPECT_STREQ(doc.customMediaName, MATTE);
    COMDUMP_PRINTQUALITY qualityRow{};
    ASSERT_TRUE(dp::print::DPParamToComDumpParam(chosen, &qualityRow));
    EXPECT_EQ(doc.printQuality, static_cast<decltype(doc.printQuality)>(qualityRow));
    COMDUMP_INPUTBIN binRow{};
    ASSERT_TRUE(
        dp::print::DPParamToComDumpParam(settings()->inputBin().currentValueStr(), &binRow));
    EXPECT_EQ(settings()->inputBin().currentValueStr(), "inputbin_p3");
    EXPECT_EQ(doc.inputBin, static_cast<std::int32_t>(binRow));
}

} // namespace
} // namespace qmk::model

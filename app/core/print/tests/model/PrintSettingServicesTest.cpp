// The print settings area's services over a real main model with the
// emulator's roll printer: the selection histories read at start-up and
// written at quit, printer removal and refusal, the CRP and DRP choices,
// borderless printing, the undo treatment of the area's operations, and the
// mediator's printable, print mediator and other-settings commit.
#include "MainModelFixture.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/BorderlessPrintSettingUpdateService.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/core/print/PrinterUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/Memento.h"
#include "qmk/layout/TypeInfo.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/PrintMediator.h"
#include "qmk/printsettings/IPrinterModifier.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"
#include "qmk/serviceanalytics/GWGAPrintEventRecorderService.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PaperSizeHistoryUserData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qmk::model::testing {
namespace {

using Ids = std::vector<std::string>;

// Runs an operation without tracking or follow-ups, so that only a service's
// own change shows.
class OperationsWithoutFollowUps final : public IModelRelationManager {
public:
    // An empty operation is answered with InvalidParameter instead of being called. A given one
    // runs once, and its result is handed back unchanged.
    MQTResult operateModel(const ModelOperation& operation) override {
        return operation ? operation() : MQTResult::InvalidParameter;
    }
};

// Tests register their printers first and then start the model through this fixture. The static
// helpers reach the model's own container, print setting and undo history, so what a service
// changes can be read straight back from the same model.
class PrintSettingServices : public MainModelTest {
protected:
    // The library's current printer is the first registered one.
    std::shared_ptr<MainModel> startModel() {
        // A test that has to put files in place before the model exists starts the application
        // itself, so it is started here only if that has not happened yet.
        if (!app_) {
            startApplication();
        }
        // Index 0 has to exist by now, so at least one printer must be registered before this
        // call. The choice is made before the model is created, so that start-up already finds it.
        PrinterInfoManager().setCurrentPrinterIndex(0);
        auto model = createModel();
        model->initializeAtStartup();
        // The printer default as the start-up favourite gives it.
        model->getPrinter()->deserializeToDefault();
        return model;
    }
    // Registration comes first because startModel() selects index 0 straight away.
    std::shared_ptr<MainModel> startWithRollPrinter() {
        registerRollPrinter("SN-ROLL-1");
        return startModel();
    }
    // The reference does not keep anything alive, so the model passed in must outlive its use.
    static service::Container& container(const MainModel& model) {
        return *model.getMediator()->serviceContainer();
    }
    static PrintSetting& printSetting(const MainModel& model) {
        return *model.getPrinter()->getPrintSetting();
    }
    // A paper size of the current list other than the current one.
    static std::shared_ptr<PaperSizeData> anotherPaperSize(const PrintSetting& setting) {
        // The first match in list order wins. With no other usable paper the result is null, which
        // the caller has to check.
        for (const auto& paper : setting.getAllPaperSizes()) {
            // The index check drops papers that the setting cannot find by id, so the result can
            // also be used for a change by index, as the undo test does later.
            if (paper && paper->getId() != setting.currentPaperSizeId() &&
                setting.getCurrentPaperSizeIndexByID(paper->getId()) >= 0) {
                return paper;
            }
        }
        return nullptr;
    }
    // An undo entry to clear or keep.
    static void recordUndo(const MainModel& model) {
        // A memento without content is enough, because the tests ask only whether undo is possible
        // and do not carry it out.
        model.getOperationHistory()->push(std::make_unique<Memento>(nullptr));
        // An ASSERT in a helper returns from the helper alone. If it fails, the test is marked as
        // failed but the calling test still runs on.
        ASSERT_TRUE(model.getOperationHistory()->getCanUndo());
    }
    // Puts the service together from the container's own parts, so that it clears the same undo
    // history that recordUndo() fills and the tests read.
    application_service::PrintSettingOperationService operationService(const MainModel& model) {
        auto& c = container(model);
        return {c.operationHistoryService(),
                c.printSettingUpdateService(),
                c.borderlessPrintSettingUpdateService(),
                c.rollPaperUpdateService(),
                printSetting(model),
                c.selectHistoryService()};
    }
};

// The number given to PaperSizeHistoryUserData picks the file: 1 belongs to
// getSaveSelectHistoryIds(false) and 0, the paper history, to getSaveSelectHistoryIds(true).
TEST_F(PrintSettingServices, StartUpRestoresOnlyTheHistoryWhoseFileIsThere) {
    startApplication();
    // The file has to be there before initializeAtStartup(), which reads it. The ids are
    // deliberately out of alphabetical order, so the check below also shows that the stored order
    // is kept.
    ASSERT_TRUE(PaperSizeHistoryUserData(1).write({"slot-b", "slot-a"}));
    registerRollPrinter("SN-ROLL-1");
    PrinterInfoManager().setCurrentPrinterIndex(0);
    const auto model = createModel();
    model->initializeAtStartup();
    EXPECT_EQ(printSetting(*model).getSaveSelectHistoryIds(false), (Ids{"slot-b", "slot-a"}));
    EXPECT_TRUE(printSetting(*model).getSaveSelectHistoryIds(true).empty());

    // Quitting writes both; the empty paper history as a bare root.
    model->selectHistoryWrite();
    // The vector starts with an entry of its own. Reading a history without entries succeeds and
    // leaves the vector as it was, so "kept" is neither removed nor joined by anything.
    Ids papers{"kept"};
    EXPECT_TRUE(PaperSizeHistoryUserData(0).read(&papers));
    EXPECT_EQ(papers, (Ids{"kept"}));
}

TEST_F(PrintSettingServices, AnUnparsableHistoryFileStartsAnEmptyHistory) {
    startApplication();
    // The path comes from the user data class itself, so the broken file lies exactly where
    // start-up looks for it.
    const std::string path = PaperSizeHistoryUserData(0).filePath();
    // An ofstream does not create directories. Without this step the write could fail silently,
    // and the test would then cover a missing file instead of a broken one.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The text stops inside an attribute, so it cannot be parsed as XML. The temporary stream
    // closes at the end of the statement, which puts the text on disk before the model starts.
    std::ofstream(path) << "<history><id index=";
    std::shared_ptr<MainModel> model;
    ASSERT_NO_THROW(model = startWithRollPrinter());
    EXPECT_TRUE(printSetting(*model).getSaveSelectHistoryIds(true).empty());
}

TEST_F(PrintSettingServices, HistoryEntriesAreToldByTheirMarkerAndFoundWithoutIt) {
    const auto model = startWithRollPrinter();
    const auto history = container(*model).selectHistoryService();
    ASSERT_NE(history, nullptr);
    // The marker is matched with its exact case and in full: "_selecthistory" and "_select" do not
    // count. The marker alone, with no paper id before it, does count.
    const struct {
        const char* id;
        bool entry;
    } marks[] = {{"A4_selectHistory", true},
                 {"_selectHistory", true},
                 {"A4_selecthistory", false},
                 {"_select", false}};
    for (const auto& c : marks) {
        EXPECT_EQ(history->isSelectHistoryPaperSize(c.id), c.entry) << c.id;
    }
    const std::string current = printSetting(*model).currentPaperSizeId();
    // With an empty id the marked lookups below would search for the bare marker and say nothing
    // about a real paper.
    ASSERT_FALSE(current.empty());
    const int32_t index = printSetting(*model).getCurrentPaperSizeIndexByID(current);
    ASSERT_GE(index, 0);
    EXPECT_EQ(history->getSelectPaperSizeIndex(current), index);
    EXPECT_EQ(history->getSelectPaperSizeIndex(current + "_selectHistory"), index);
    // Every trailing marker is dropped, not just the last one, so a doubly marked id still leads
    // to the plain paper. An id that is unknown gives -1.
    EXPECT_EQ(history->getSelectPaperSizeIndex(current + "_selectHistory_selectHistory"), index);
    EXPECT_EQ(history->getSelectPaperSizeIndex("no such paper"), -1);
}

TEST_F(PrintSettingServices, RemovingThePrintersCallsTheCompletionOnlyWhenTheCurrentOneGoes) {
    registerRollPrinter("SN-ROLL-1");
    registerRollPrinter("SN-ROLL-2");
    const auto model = startModel();
    const auto printers = container(*model).printerUpdateService();
    ASSERT_NE(printers, nullptr);
    const uint32_t current = PrinterInfoManager().currentPrinterIndex();
    // The expression 1 - current below is unsigned and names the other printer only for 0 and 1. A
    // current index of 2 would wrap round to 4294967295.
    ASSERT_LT(current, 2u);
    int completions = 0;
    // Removing the printer that is not in use succeeds without calling the completion.
    EXPECT_TRUE(printers->removePrinters({1 - current}, [&] { ++completions; }));
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(model->getFavorite()->isIgnoringUpdateNotifications());

    // The index is read again because the first removal can shift it: if the current printer was 1
    // and printer 0 went, it is now 0.
    EXPECT_TRUE(printers->removePrinters({PrinterInfoManager().currentPrinterIndex()},
                                         [&] { ++completions; }));
    EXPECT_EQ(completions, 1);
    // Whether or not the current printer goes, the favourite must be listening again once
    // removePrinters() returns.
    EXPECT_FALSE(model->getFavorite()->isIgnoringUpdateNotifications());
}

// A printer model that refuses every printer change.
class RefusingPrinter : public IPrinterModifier {
public:
    // Nothing is the refusal that PrinterUpdateService has to turn into false. The bool behind the
    // pointer is left unwritten, so a caller that reads it must have set it beforehand.
    MQTResult changeCurrentPrinter(uint32_t, bool*) override { return MQTResult::Nothing; }
    void updatePrinters() override {}
    bool resetCurrentPrinterInfo(bool*, bool*) override { return false; }
    bool changeCurrentRollPaperIndex(int32_t) override { return false; }
    bool changeRollPaperOption(const std::shared_ptr<RollPaperOption>&) override { return false; }
    bool updatePrintSettingAfterLayoutChange() override { return false; }
    bool changeBorderless(bool) override { return false; }
    bool isNestingSupported() const override { return true; }
    bool changeCurrentPaperSettings(const std::shared_ptr<MediaTypeData>&, const std::string&,
                                    const std::shared_ptr<RollPaperInfo>&) override {
        return false;
    }
    bool changeCurrentMediaType(const std::shared_ptr<MediaTypeData>&) override { return false; }
    MQTResult changeCurrentPaperSizeIndex(int32_t, bool*) override { return MQTResult::Nothing; }
    bool changeCurrentInputBinIndex(int32_t) override { return false; }
    bool changeIsFitRoll(bool) override { return false; }
    MQTResult updateCustomPaperSizes(const std::vector<std::shared_ptr<PaperSizeData>>&,
                                     bool*) override {
        return MQTResult::Nothing;
    }
    bool changeCurrentPrintQualityIndex(int32_t, bool) override { return false; }
    bool changeCurrentClearCoatIndex(int32_t) override { return false; }
    uint32_t getRollpaperWidthBeforeCurrentPrinterChange() const override { return 0; }
    bool isRollPaperWidthChangeApplyFavorite() const override { return false; }
    bool isBorderlessChangeApplyFavorite() const override { return false; }
    bool changeCurrentRotate90Angle(bool) override { return false; }
    bool changeCurrentPrintPurposeIndex(int32_t) override { return false; }
};

// Both setters add to one counter, so a count of zero shows that neither of them was reached.
class CountingLayoutCategory : public ILayoutCategoryModifier {
public:
    void updateLayoutCategoryTypes(bool) override { ++calls; }
    void setCurrentLayoutCategory(TypeID) override { ++calls; }
    int calls = 0;
};

TEST_F(PrintSettingServices, ARefusedPrinterAnswersFalseAndNothingAfterItRuns) {
    const auto model = startWithRollPrinter();
    RefusingPrinter printer;
    CountingLayoutCategory category;
    auto& setting = printSetting(*model);
    service::PrinterUpdateService printers(*model->getMediator(), *model->getFavorite(), printer,
                                           setting, setting, category,
                                           *model->getCorrectionSettings());
    const auto rollPaper = container(*model).rollPaperUpdateService();
    const std::string paper = setting.currentPaperSizeId();
    // The refusal must end the change at once: the category is not touched and the paper stays the
    // one noted before the call.
    EXPECT_FALSE(printers.changeCurrentPrinter(0, *rollPaper, nullptr));
    EXPECT_EQ(category.calls, 0);
    EXPECT_EQ(setting.currentPaperSizeId(), paper);
}

// Counts the slot arrangements of the current page; nothing else happens.
class CountingSlotModifier : public ILayoutSlotModifier {
public:
    bool canCreateImageSlotOnCurrentPage() const override { return false; }
    void copyCurrentImageSlot() override {}
    bool canPasteImageSlotOnCurrentPage(bool) const override { return false; }
    bool canPasteImageSlotsOnCurrentPage() const override { return false; }
    MQTResult pasteImageSlot(const ImageIDSets&, const Point&, const ILayoutSlotSorter&) override {
        return MQTResult::Nothing;
    }
    void rotateCurrentImageSlot(RotateOperation) override {}
    void rotateCurrentImage(RotateOperation) override {}
    void setCurrentImageSlotInscribed(bool) override {}
    void changeCurrentImageSlotZOrder(ZOrderOperation) override {}
    bool sortSlotsOnCurrentPage(const ILayoutSlotSorter&) override {
        ++arrangements;
        return true;
    }
    void moveCurrentImageSlot(int32_t, RectOriginType) override {}
    void changeCurrentImageSlotMargin(int32_t, MarginType) override {}
    void moveCurrentImageSlot(const Point&) override {}
    void moveCurrentImageSlotByRightMargin(int32_t) override {}
    void moveCurrentImageSlotByBottomMargin(int32_t) override {}
    void alignCenter() override {}
    void alignVerticalCenter() override {}
    void alignHorizontalCenter() override {}
    int arrangements = 0;
};

// Uses the container's real roll paper service together with a real slot service over a counting
// modifier. The count therefore rises only when a roll change really travels through both services
// to sortSlotsOnCurrentPage().
TEST_F(PrintSettingServices,
       InNestingARollOfAnotherWidthReArrangesTheSlotsAndTheSameWidthKeepsThem) {
    const auto model = startWithRollPrinter();
    // The category is set before any roll is chosen, because the re-arrangement is checked here
    // for nesting.
    model->getLayoutCategoryType()->setCurrentLayoutCategory(kCategoryNesting);
    ASSERT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(), kCategoryNesting);
    auto& setting = printSetting(*model);
    const auto option = setting.rollPaperOption();
    ASSERT_NE(option, nullptr);
    const auto rolls = option->getRollPaperOptions();
    const int32_t current = option->getCurrentRollPaperIndex();
    ASSERT_GE(current, 0);
    int32_t other = -1;
    for (size_t i = 0; i < rolls.size(); ++i) {
        // Compares widths rather than indexes, since another entry in the list may have the same
        // width and would then not call for a new arrangement.
        if (rolls[i] && rolls[i]->getWidth_100mm() != rolls[current]->getWidth_100mm()) {
            other = static_cast<int32_t>(i);
            break;
        }
    }
    ASSERT_GE(other, 0) << "the emulator's roll printer offers one roll width";

    CountingSlotModifier slotModifier;
    const auto settings = model->getOtherSettingData()->getConfiguration()->getSlotSizeSettings();
    service::LayoutSlotModifyService slots(*model->getMediator(), slotModifier, nullptr, *settings,
                                           nullptr);
    const auto rollPaper = container(*model).rollPaperUpdateService();
    // Choosing the current roll again still answers true, but the count stays at 0. The next call,
    // with another width, brings it to 1.
    EXPECT_TRUE(rollPaper->changeCurrentRollPaperIndex(current, &slots));
    EXPECT_EQ(slotModifier.arrangements, 0);
    EXPECT_TRUE(rollPaper->changeCurrentRollPaperIndex(other, &slots));
    EXPECT_EQ(slotModifier.arrangements, 1);
    EXPECT_EQ(setting.getRollPaperWidth(), static_cast<int32_t>(rolls[other]->getWidth_100mm()));
}

TEST_F(PrintSettingServices, ReReadingThePrinterKeepsTheFavouritesNotificationsAsFound) {
    const auto model = startWithRollPrinter();
    const auto printers = container(*model).printerUpdateService();
    const std::string paper = printSetting(*model).currentPaperSizeId();
    // Both values are needed. A service that simply switched the flag off at the end would pass
    // with false and fail with true, and one that left it on would do the reverse.
    for (const bool ignoring : {false, true}) {
        model->getFavorite()->setIgnoreUpdateNotifications(ignoring);
        EXPECT_TRUE(printers->resetCurrentPrinterInfo());
        EXPECT_EQ(model->getFavorite()->isIgnoringUpdateNotifications(), ignoring);
        EXPECT_EQ(printSetting(*model).currentPaperSizeId(), paper);
    }
}

TEST_F(PrintSettingServices, DrpOnTurnsCrpOnAndTheOtherStatesLeaveIt) {
    const auto model = startWithRollPrinter();
    const auto service = container(*model).printSettingUpdateService();
    ASSERT_NE(service, nullptr);
    // Only state 1 turns CRP on. States 0 and 2 must leave it off, so testing for "not zero" would
    // wrongly include 2.
    const struct {
        SelectionStateID drp;
        bool crp;
    } cases[] = {
        {SelectionStateID{0}, false}, {SelectionStateID{2}, false}, {SelectionStateID{1}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.drp));
        // CRP is put back to off before each case, so that a true afterwards can come only from
        // the DRP change and not from an earlier round.
        service->changeUsingCRPState(SelectionStateID{0});
        ASSERT_FALSE(printSetting(*model).useCRP());
        service->changeUsingDRPState(c.drp);
        EXPECT_EQ(printSetting(*model).useCRP(), c.crp);
    }
}

TEST_F(PrintSettingServices, BorderlessOnRollPaperChangesOnlyThePrinterModel) {
    const auto model = startWithRollPrinter();
    auto& setting = printSetting(*model);
    // These two are preconditions: without roll paper the service takes the layout's side, which
    // the cut sheet test covers, and without borderless support the switch below could not take
    // effect.
    ASSERT_TRUE(setting.hasRollPaper());
    ASSERT_TRUE(setting.canBorderlessPrint());
    const auto layout = model->getLayout();
    const bool layoutBorderless = layout->getObservingIsBorderlessLayout();
    const bool borderless = setting.isBorderlessPrint();
    // The service's own change, without the follow-ups.
    OperationsWithoutFollowUps plain;
    // With the plain manager nothing runs after the service's own change, so the print setting
    // flips while the layout keeps its value. This separates the service's work from what the
    // mediator adds.
    service::BorderlessPrintSettingUpdateService(plain, setting, *model->getPrinter(), *layout,
                                                 *model->getLayoutCategoryType())
        .changeIsBorderlessPrint(!borderless);
    EXPECT_EQ(setting.isBorderlessPrint(), !borderless);
    EXPECT_EQ(layout->getObservingIsBorderlessLayout(), layoutBorderless);

    // Through the mediator the layout then follows the print setting.
    container(*model).borderlessPrintSettingUpdateService()->changeIsBorderlessPrint(borderless);
    EXPECT_EQ(setting.isBorderlessPrint(), borderless);
    EXPECT_EQ(layout->isApplyBorderlessPrint(), setting.isBorderlessPrint());
    // The setting goes back to its first value above and to the opposite here, so the layout is
    // seen to follow both on and off.
    container(*model).borderlessPrintSettingUpdateService()->changeIsBorderlessPrint(!borderless);
    EXPECT_EQ(layout->isApplyBorderlessPrint(), !borderless);
}

TEST_F(PrintSettingServices, BorderlessOnCutSheetsChangesOnlyTheLayout) {
    // The emulator has to run as this model before the printer is registered. The test then calls
    // startModel() directly, so that no roll printer is registered ahead of it at index 0.
    startEmulator("lx-k1");
    registerPrinter("LX-K1 series", "SN-SHEETS");
    const auto model = startModel();
    auto& setting = printSetting(*model);
    ASSERT_FALSE(setting.hasRollPaper());
    const bool printBorderless = setting.isBorderlessPrint();
    const auto layout = model->getLayout();
    const bool layoutBorderless = layout->getObservingIsBorderlessLayout();
    // The new value is the opposite of the layout's, not of the print setting's, so it is sure to
    // be a real change on the layout's side.
    container(*model).borderlessPrintSettingUpdateService()->changeIsBorderlessPrint(
        !layoutBorderless);
    EXPECT_EQ(layout->getObservingIsBorderlessLayout(), !layoutBorderless);
    EXPECT_EQ(setting.isBorderlessPrint(), printBorderless);
}

TEST_F(PrintSettingServices, TheSamePaperKeepsUndoAndAnotherClearsIt) {
    const auto model = startWithRollPrinter();
    const auto applicationServices = model->getMediator()->applicationServiceContainer();
    ASSERT_NE(applicationServices, nullptr);
    // Held in a local because the reference taken from it below must stay valid for the whole
    // test.
    const auto fromContainer = applicationServices->printSettingOperationService();
    ASSERT_NE(fromContainer, nullptr);
    auto& operations = *fromContainer;
    auto& setting = printSetting(*model);

    recordUndo(*model);
    // Handing in the paper already chosen is no change, so the undo entry survives.
    operations.changeCurrentPaperSize(setting.currentPaperSizeData());
    EXPECT_TRUE(model->getOperationHistory()->getCanUndo());
    // Asking about an id must not clear undo either, and the current paper's id carries no history
    // marker.
    EXPECT_FALSE(operations.isSelectHistoryPaperSize(setting.currentPaperSizeId()));
    EXPECT_TRUE(model->getOperationHistory()->getCanUndo());

    const auto layout = model->getLayout();
    // A copy taken before the change, so that it can be compared with the layout's new paper at
    // the end.
    const Rect paperBefore = layout->paperRect_100mm();
    EXPECT_EQ(paperBefore.getWidth(), setting.paperRect_100mm().getWidth());
    EXPECT_EQ(paperBefore.getHeight(), setting.paperRect_100mm().getHeight());
    const auto other = anotherPaperSize(setting);
    ASSERT_NE(other, nullptr);
    operations.changeCurrentPaperSize(other);
    EXPECT_EQ(setting.currentPaperSizeId(), other->getId());
    EXPECT_FALSE(model->getOperationHistory()->getCanUndo());

    // As the area goes on: the tracked change by index keeps the paper, and
    // the layout takes it up.
    recordUndo(*model);
    // Read before the change, because the change itself ends the printer default. The check that
    // it was true keeps the later false from passing without proof.
    const bool printerDefault = model->getFavorite()->isCurrentFavoritePrinterDefault();
    // The index is that of the paper already chosen above. The call still matters, because it goes
    // through the mediator and its follow-ups bring the new paper to the layout and the favourite.
    container(*model).printSettingUpdateService()->changeCurrentPaperSizeIndex(
        setting.getCurrentPaperSizeIndexByID(other->getId()));
    ASSERT_TRUE(printerDefault);
    EXPECT_FALSE(model->getFavorite()->isCurrentFavoritePrinterDefault())
        << "the favourite turns custom";
    EXPECT_EQ(setting.currentPaperSizeId(), other->getId());
    const Rect paperAfter = layout->paperRect_100mm();
    // Two empty rectangles would also be equal, so the size is checked to be positive before it is
    // compared with the setting's.
    EXPECT_GT(paperAfter.getWidth(), 0);
    EXPECT_GT(paperAfter.getHeight(), 0);
    EXPECT_EQ(paperAfter.getWidth(), setting.paperRect_100mm().getWidth());
    EXPECT_EQ(paperAfter.getHeight(), setting.paperRect_100mm().getHeight());
    EXPECT_FALSE(paperAfter == paperBefore);
    EXPECT_TRUE(model->getOperationHistory()->getCanUndo())
        << "the update service itself leaves the undo history alone";
}

TEST_F(PrintSettingServices, ChangesThatTheModelRefusesStillClearUndo) {
    const auto model = startWithRollPrinter();
    auto operations = operationService(*model);
    // Each entry asks for something that should leave the model as it is, such as a null media
    // type or index 999. Unlike choosing the same paper again, which keeps undo, these operations
    // clear the history whatever the model answers.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"media type", [&] { operations.changeCurrentMediaType(nullptr); }},
        {"quality", [&] { operations.changeCustomPrintQualityIndex(999, true); }},
        {"paper source", [&] { operations.changeCurrentInputBinIndex(999); }},
        {"borderless", [&] { operations.changeIsBorderlessPrint(false); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Each round needs a fresh entry, since the change before it has emptied the history.
        recordUndo(*model);
        change();
        EXPECT_FALSE(model->getOperationHistory()->getCanUndo());
    }
}

TEST_F(PrintSettingServices, ThePrintableAndTheRecorderFollowTheCategory) {
    const auto model = startWithRollPrinter();
    const auto mediator = model->getMediator();
    auto& category = *model->getLayoutCategoryType();

    category.setCurrentLayoutCategory(kCategoryStandard);
    // The layout is converted to IPrintable before the comparison, because a base class pointer
    // can hold a different address from the object's own.
    EXPECT_EQ(mediator->getCurrentPrintable().get(),
              static_cast<IPrintable*>(model->getLayout().get()));
    // A mediator is created even when the argument is null.
    EXPECT_NE(mediator->createPrintMediator(nullptr), nullptr);

    category.setCurrentLayoutCategory(kCategoryGalleryWrap);
    EXPECT_EQ(mediator->getCurrentPrintable().get(),
              static_cast<IPrintable*>(model->getGalleryWrap().get()));
    const auto wrapRecorder = container(*model).gaPrintEventRecorderService(kCategoryGalleryWrap);
    // The cast gives null for a missing recorder as well as for one of another type, so this one
    // check covers both.
    EXPECT_NE(dynamic_cast<service::GWGAPrintEventRecorderService*>(wrapRecorder.get()), nullptr);

    // The container has no recorder for category 4 and answers null, so callers must check before
    // using it.
    EXPECT_EQ(container(*model).gaPrintEventRecorderService(4), nullptr);
    // A category above the gallery wrap prints nothing.
    category.setCurrentLayoutCategoryType(TypeInfo::create(4, "none"));
    EXPECT_EQ(mediator->getCurrentPrintable(), nullptr);
}

TEST_F(PrintSettingServices, CommittingTheEditedSettingsTakesTheCopyAndSavesTheStores) {
    const auto model = startWithRollPrinter();
    const auto live = model->getOtherSettingData();
    // The edits go to a clone, so the live settings stay as they are until updateOtherSetting()
    // commits them.
    const auto edited = live->cloneOtherSettingData();
    edited->getOtherSettings()->setIsShowPrintableArea(true);
    edited->getConfiguration()->setIsPrintTopQuality(true);
    int commits = 0;
    bool ignoringDuringCommit = false;
    // The flag is read inside the callback, because that is the only moment at which it shows: the
    // favourite ignores notifications while the commit runs and listens again afterwards.
    model->getMediator()->updateOtherSetting(
        *edited,
        [&] {
            ++commits;
            ignoringDuringCommit = model->getFavorite()->isIgnoringUpdateNotifications();
        },
        *model);
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(ignoringDuringCommit);
    EXPECT_FALSE(model->getFavorite()->isIgnoringUpdateNotifications());
    // Pointers are compared here, so the live data must hold the very objects of the edited copy,
    // not equal ones. After the commit, a further edit through the copy would also reach the live
    // settings.
    EXPECT_EQ(live->getOtherSettings(), edited->getOtherSettings());
    EXPECT_EQ(live->getConfiguration(), edited->getConfiguration());
    // Nothing is left waiting to be saved, and the next check shows that the edited value itself
    // has arrived in the preferences.
    EXPECT_FALSE(common::Preferences::getStandard()->isModified());
    EXPECT_TRUE(common::Preferences::getStandard()->getBoolValue(
        common::preferences_keys::KEY_SHOW_PRINTABLE_AREA));

    // A commit while the favourite already ignores them leaves that on.
    model->getFavorite()->setIgnoreUpdateNotifications(true);
    // Takes a fresh clone, since the first copy now shares its objects with the live data. The
    // empty completion is accepted, and the flag returns to the value found, here true, rather
    // than to false.
    model->getMediator()->updateOtherSetting(*live->cloneOtherSettingData(), {}, *model);
    EXPECT_TRUE(model->getFavorite()->isIgnoringUpdateNotifications());
}

// The emulator's roll printer's cut sheet: choosing it lists the papers the
// printer offers on it (A4, A3, A2, Letter, 17 x 22 and A3 turned; A4 and
// Letter turned are shorter than the sheet's shortest), Letter can be
// chosen, and the layout's
// printable area leaves that bin's margins (14 mm at the foot) where the
// rolls leave 3 mm all round; the 24 in roll takes every size turned.
TEST_F(PrintSettingServices, TheCutSheetOffersItsPapersAndTheLayoutLeavesItsMargins) {
    const auto model = startWithRollPrinter();
    auto& setting = printSetting(*model);
    const auto bins = setting.getInputBins();
    // Both returns must have the same type for the lambda's type to be deduced, hence the cast to
    // int32_t. An unknown id gives -1, which the two checks below rule out for the bins used here.
    const auto binIndex = [&](const std::string& id) {
        for (size_t i = 0; i < bins.size(); ++i) {
            if (bins[i]->getId() == id) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    };
    ASSERT_GE(binIndex("CUT_SHEET"), 0);
    ASSERT_GE(binIndex("ROLL_01"), 0);
    const auto updates = container(*model).printSettingUpdateService();
    // Without a printable area the result is an empty vector, so the comparison fails cleanly
    // instead of reading through a null pointer.
    const auto layoutPrintable = [&] {
        const auto rect = model->getLayout()->getPrintableRect();
        return rect ? std::vector<int32_t>{rect->getLeft(), rect->getTop(), rect->getWidth(),
                                           rect->getHeight()}
                    : std::vector<int32_t>{};
    };
    // Reads the setting anew at each call, so it shows the papers of the bin chosen at that
    // moment. The ids are sorted because the expected lists are in that order; the printer's own
    // order is not checked.
    const auto listed = [&] {
        Ids ids;
        for (const auto& paper : setting.getAllPaperSizes()) {
            ids.push_back(paper->getId());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // Left, top, width and height are in hundredths of a millimetre. A4 is 21000 by 29700. The
    // width is 300 + 20400 + 300 for both bins. The height is 300 + 28000 + 1400 for the cut sheet
    // and 300 + 29100 + 300 for the roll.
    const struct {
        const char* bin;
        Ids papers;
        std::vector<int32_t> a4Printable;
    } cases[] = {
        {"CUT_SHEET",
         {"iso_a2_420x594mm", "iso_a3_297x420mm", "iso_a3_297x420mm_R", "iso_a4_210x297mm",
          "na_c_17x22in", "na_letter_8.5x11in"},
         {300, 300, 20400, 28000}},
        {"ROLL_01",
         {"iso_a2_420x594mm", "iso_a2_420x594mm_R", "iso_a3_297x420mm", "iso_a3_297x420mm_R",
          "iso_a4_210x297mm", "iso_a4_210x297mm_R", "na_c_17x22in", "na_c_17x22in_R",
          "na_letter_8.5x11in", "na_letter_8.5x11in_R"},
         {300, 300, 20400, 29100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bin);
        updates->changeCurrentInputBinIndex(binIndex(c.bin));
        ASSERT_EQ(setting.getCurrentInputBin()->getId(), c.bin);
        EXPECT_EQ(listed(), c.papers);
        // The margins above are given for A4, so each round must start on it. The switch from one
        // bin to the other has to keep the paper.
        ASSERT_EQ(setting.currentPaperSizeId(), "iso_a4_210x297mm");
        EXPECT_EQ(layoutPrintable(), c.a4Printable);

        // The index is looked up after the bin change, because the two bins list different papers
        // and the same paper may stand at another place.
        const int32_t letter = setting.getCurrentPaperSizeIndexByID("na_letter_8.5x11in");
        ASSERT_GE(letter, 0);
        updates->changeCurrentPaperSizeIndex(letter);
        EXPECT_EQ(setting.currentPaperSizeId(), "na_letter_8.5x11in");
        const int32_t a4 = setting.getCurrentPaperSizeIndexByID("iso_a4_210x297mm");
        ASSERT_GE(a4, 0);
        // Goes back to A4, which the next round expects to find.
        updates->changeCurrentPaperSizeIndex(a4);
    }
}

// The printer reports a 24 in roll in its first roll unit and a 17 in roll in
// its second: the layout starts on the roll loaded in the unit in use and
// follows the unit chosen, while the roll paper options name that roll.
TEST_F(PrintSettingServices, TheRollInUseIsTheRollLoadedInTheChosenUnit) {
    const auto model = startWithRollPrinter();
    auto& setting = printSetting(*model);
    const auto bins = setting.getInputBins();
    const auto updates = container(*model).printSettingUpdateService();
    // The widths are in hundredths of a millimetre: 24 in is 609.6 mm, so 60960, and 17 in is
    // 431.8 mm, so 43180. The first unit comes again at the end to show that the way back works
    // too.
    const struct {
        const char* bin;
        int32_t width;
    } cases[] = {{"ROLL_01", 60960}, {"ROLL_02", 43180}, {"ROLL_01", 60960}};
    // The first round therefore changes nothing and checks the state that start-up left.
    ASSERT_EQ(setting.getCurrentInputBin()->getId(), "ROLL_01");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bin);
        for (size_t i = 0; i < bins.size(); ++i) {
            // A unit already in use is not chosen again, so the first round is not helped by a
            // change.
            if (bins[i]->getId() == c.bin && setting.getCurrentInputBinIndex() != int32_t(i)) {
                updates->changeCurrentInputBinIndex(static_cast<int32_t>(i));
            }
        }
        // If no bin had the wanted id, the loop would pass without a change, and this check would
        // catch it.
        ASSERT_EQ(setting.getCurrentInputBin()->getId(), c.bin);
        EXPECT_EQ(setting.getRollPaperWidth(), c.width);
        const auto option = setting.getRollPaperOption();
        ASSERT_NE(option, nullptr);
        const auto rolls = option->getRollPaperOptions();
        const int32_t current = option->getCurrentRollPaperIndex();
        ASSERT_GE(current, 0);
        ASSERT_LT(current, static_cast<int32_t>(rolls.size()));
        // The option's current entry must name the same roll as the setting's width. The index is
        // checked against both ends of the list first, as it is used to read from it.
        EXPECT_EQ(rolls[static_cast<size_t>(current)]->getWidth_100mm(), c.width);
    }
}

} // namespace
} // namespace qmk::model::testing

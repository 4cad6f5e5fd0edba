// The print settings area's binding and change reception on the started
// application: an area of the generated part alone records its hooks, so
// that the orders of callbacks and hooks can be read back as sequences.
#include "qmk/core/print/PrintDoor.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelBase.h"
#include "qmk/presentation/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/RollPaperOption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::BasicSettingsPanelUserControlPresentationModel;
using view_model::PrintSettingsAreaPresentationModelBase;
using Names = std::vector<std::string>;

// The generated part with every hook recorded and the abstract members
// doing nothing.
class RecordingArea : public PrintSettingsAreaPresentationModelBase {
public:
    using PrintSettingsAreaPresentationModelBase::PrintSettingsAreaPresentationModelBase;

    // Gives an area that is not bound yet. Tests attach it with setOwner, which lets them watch
    // the binding itself or clear the records after it.
    static std::shared_ptr<RecordingArea> create() {
        return qmk::createInstance<RecordingArea, PrintSettingsAreaPresentationModelBase>(nullptr);
    }

    // Grows in call order until a test clears it. View callbacks are kept apart, in the harness,
    // so the tests fix the order within each of the two sequences but not how they interleave.
    Names hooks;

private:
    // Rebuilds the name of the calling hook from its property: "IsFitRoll" becomes
    // "onIsFitRollChanged". The expected lists below use these full names.
    void record(const char* property) { hooks.push_back(std::string("on") + property + "Changed"); }

protected:
    // The overrides up to onPrintPurposesChanged only record and do not call a base version. The
    // sequences therefore show the generated part's own calls, with no follow-up work from a hook
    // mixed in. A new hook needs an override here to become visible to the tests.
    void onOwnerChanged() override { record("Owner"); }
    void onModelChanged() override { record("Model"); }
    void onMediatorChanged() override { record("Mediator"); }
    void onCrpMediatorChanged() override { record("CrpMediator"); }
    void onPrinterChanged() override { record("Printer"); }
    void onLayoutChanged() override { record("Layout"); }
    void onGalleryWrapChanged() override { record("GalleryWrap"); }
    void onCurrentGWPreviewTypeChanged() override { record("CurrentGWPreviewType"); }
    void onLayoutSettingChanged() override { record("LayoutSetting"); }
    void onLayoutCategoryTypeChanged() override { record("LayoutCategoryType"); }
    void onPrintSettingChanged() override { record("PrintSetting"); }
    void onRollPaperOptionChanged() override { record("RollPaperOption"); }
    void onIsExpandedChanged() override { record("IsExpanded"); }
    void onMediaTypeItemsChanged() override { record("MediaTypeItems"); }
    void onMediaTypesChanged() override { record("MediaTypes"); }
    void onCurrentMediaTypeChanged() override { record("CurrentMediaType"); }
    void onPaperSizeItemsChanged() override { record("PaperSizeItems"); }
    void onPaperSizesChanged() override { record("PaperSizes"); }
    void onCurrentPaperSizeChanged() override { record("CurrentPaperSize"); }
    void onIsPaperSizeEnabledChanged() override { record("IsPaperSizeEnabled"); }
    void onIsBorderlessPrintChanged() override { record("IsBorderlessPrint"); }
    void onIsBorderlessPrintEnabledChanged() override { record("IsBorderlessPrintEnabled"); }
    void onIsGWBorderlessPrintEnabledChanged() override { record("IsGWBorderlessPrintEnabled"); }
    void onInputBinsChanged() override { record("InputBins"); }
    void onCurrentInputBinIndexChanged() override { record("CurrentInputBinIndex"); }
    void onIsRollPaperOptionEnabledChanged() override { record("IsRollPaperOptionEnabled"); }
    void onRollPaperOptionVisibilityChanged() override { record("RollPaperOptionVisibility"); }
    void onIsSupportPrintQualityChanged() override { record("IsSupportPrintQuality"); }
    void onIsPrintQualityEnabledChanged() override { record("IsPrintQualityEnabled"); }
    void onUseCustomPrintQualityChanged() override { record("UseCustomPrintQuality"); }
    void onPrintQualitiesChanged() override { record("PrintQualities"); }
    void onPrintQualityItemsChanged() override { record("PrintQualityItems"); }
    void onCurrentPrintQualityIndexChanged() override { record("CurrentPrintQualityIndex"); }
    void onClearCoatStatusChanged() override { record("ClearCoatStatus"); }
    void onIsClearCoatEnabledChanged() override { record("IsClearCoatEnabled"); }
    void onClearCoatVisibilityChanged() override { record("ClearCoatVisibility"); }
    void onClearCoatsChanged() override { record("ClearCoats"); }
    void onCurrentClearCoatIndexChanged() override { record("CurrentClearCoatIndex"); }
    void onCrpStatusChanged() override { record("CrpStatus"); }
    void onUsingCRPStateChanged() override { record("UsingCRPState"); }
    void onDrpStatusChanged() override { record("DrpStatus"); }
    void onUsingDRPStateChanged() override { record("UsingDRPState"); }
    void onRotate90AngleStatusChanged() override { record("Rotate90AngleStatus"); }
    void onCanRotate90AngleChanged() override { record("CanRotate90Angle"); }
    void onIsRotate90AngleChanged() override { record("IsRotate90Angle"); }
    void onIsFitRollChanged() override { record("IsFitRoll"); }
    void onFitRollStatusChanged() override { record("FitRollStatus"); }
    void onLayoutPaperRectSize_100mmChanged() override { record("LayoutPaperRectSize_100mm"); }
    void onRollPaperInfoItemsChanged() override { record("RollPaperInfoItems"); }
    void onCurrentRollPaperIndexChanged() override { record("CurrentRollPaperIndex"); }
    void onPrintPurposeStatusChanged() override { record("PrintPurposeStatus"); }
    void onCurrentPrintPurposeIndexChanged() override { record("CurrentPrintPurposeIndex"); }
    void onPrintPurposesChanged() override { record("PrintPurposes"); }

    // These open windows or apply settings in a full area. Here they do nothing and are not
    // recorded, so a call to one of them would not show in the sequences.
    void onApplyMediaTypeByInputBin() override {}
    void onOpenPaperSizeSettingWindow() override {}
    void onOpenRollPaperOptionWindow() override {}
    void onOpenCustomPrintQualityWindow() override {}
    void onOpenCrpSettingWindow() override {}
    void onOpenSelectMediaTypeWindow() override {}
    void onOpenProgressWindow() override {}
    // The model holds "finest quality" and the area shows "print quality enabled", its opposite:
    // finest true gives enabled false. The convertBack function below must stay the exact inverse,
    // or a value written back would not be read again as the same one.
    bool convertIsPrintQualityEnabled(bool finest) const override { return !finest; }
    bool convertBackIsPrintQualityEnabled(bool enabled) const override { return !enabled; }
    // Passes the index through in both directions, so the area's print quality index equals the
    // model's.
    int32_t convertCurrentPrintQualityIndex(int32_t index) const override { return index; }
    int32_t convertBackCurrentPrintQualityIndex(int32_t index) const override { return index; }
    // Empty, so a CrpStatus handed over for the model goes no further.
    void setForObservableCrpStatus(model::StateID, model::Observer*) override {}
};

// The 18 view callbacks of one print setting change, in order. It is shorter than the hook list
// because some properties, such as the media types and the status values, have a hook but no
// callback. The callbacks that exist come in the same relative order as their hooks.
const Names kPrintSettingCallbacks{"CurrentRollPaperIndexChanged",
                                   "CurrentMediaTypeChanged",
                                   "CurrentPaperSizeChanged",
                                   "InputBinsChanged",
                                   "CurrentInputBinIndexChanged",
                                   "RollPaperOptionVisibilityChanged",
                                   "IsSupportPrintQualityChanged",
                                   "IsPrintQualityEnabledChanged",
                                   "CurrentPrintQualityIndexChanged",
                                   "ClearCoatsChanged",
                                   "CurrentClearCoatIndexChanged",
                                   "UsingCRPStateChanged",
                                   "UsingDRPStateChanged",
                                   "IsRotate90AngleChanged",
                                   "IsFitRollChanged",
                                   "LayoutPaperRectSize_100mmChanged",
                                   "CurrentPrintPurposeIndexChanged",
                                   "PrintPurposesChanged"};

// The 32 hooks of the same change. The print setting's own hook comes last, after those of the
// values read from it, so by then the dependent properties have all been refreshed. Tests compare
// the whole vector: a property added to the cascade needs an entry at its exact place.
const Names kPrintSettingHooks{"onRollPaperInfoItemsChanged",
                               "onCurrentRollPaperIndexChanged",
                               "onRollPaperOptionChanged",
                               "onMediaTypesChanged",
                               "onCurrentMediaTypeChanged",
                               "onPaperSizesChanged",
                               "onCurrentPaperSizeChanged",
                               "onInputBinsChanged",
                               "onCurrentInputBinIndexChanged",
                               "onRollPaperOptionVisibilityChanged",
                               "onIsSupportPrintQualityChanged",
                               "onIsPrintQualityEnabledChanged",
                               "onUseCustomPrintQualityChanged",
                               "onPrintQualitiesChanged",
                               "onCurrentPrintQualityIndexChanged",
                               "onClearCoatStatusChanged",
                               "onClearCoatsChanged",
                               "onCurrentClearCoatIndexChanged",
                               "onCrpStatusChanged",
                               "onUsingCRPStateChanged",
                               "onDrpStatusChanged",
                               "onUsingDRPStateChanged",
                               "onRotate90AngleStatusChanged",
                               "onCanRotate90AngleChanged",
                               "onIsRotate90AngleChanged",
                               "onIsFitRollChanged",
                               "onFitRollStatusChanged",
                               "onLayoutPaperRectSize_100mmChanged",
                               "onPrintPurposeStatusChanged",
                               "onCurrentPrintPurposeIndexChanged",
                               "onPrintPurposesChanged",
                               "onPrintSettingChanged"};

// Joins the parts into one flat list in the order given, so a larger cascade can be written around
// the shared print setting lists without repeating them.
Names concat(std::initializer_list<Names> parts) {
    Names all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Binds a RecordingArea to the real panel of an opened main window, so changes arrive along the
// same chain of models as in the running application. Each test starts with both records empty and
// reads the hooks from area->hooks and the view callbacks from heard().
class PrintSettingsAreaBinding : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it is checked here before
        // the application is started.
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(startApplication());
        // The panel belongs to the main window, so the window has to be open before the area can
        // be given its owner.
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        panel = window->getBasicSettingsPanelUserControlViewModel();
        ASSERT_NE(panel, nullptr);
        area = RecordingArea::create();
        // Runs the full binding cascade, which is not what most tests want to see; both records
        // are cleared at the end of SetUp for that reason.
        area->setOwner(panel);
        printer = app->getMainModel()->getPrinter();
        printSetting = printer->getPrintSetting();
        ASSERT_NE(printSetting, nullptr);
        area->hooks.clear();
        harness.clearCalls();
    }
    void TearDown() override {
        // The area goes first because it observes the panel and the models. After it the fixture's
        // model and window references are dropped, and only then does the base class take the
        // application down.
        area.reset();
        printSetting.reset();
        printer.reset();
        panel.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }
    // Returns only the calls made for this area, so callbacks of the window's other presentation
    // models do not disturb the comparisons.
    Names heard() const { return harness.callsOf(*area); }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> panel;
    std::shared_ptr<RecordingArea> area;
    std::shared_ptr<model::Printer> printer;
    std::shared_ptr<model::PrintSetting> printSetting;
};

TEST_F(PrintSettingsAreaBinding, FollowsTheChainFromThePanelAndMirrorsThePrintSetting) {
    const auto mainModel = app->getMainModel();
    // Walks the chain link by link, from the panel to the main model, on to mediator, printer,
    // layout and gallery wrap, and from the printer to its print setting. A broken link shows at
    // the first line that differs.
    EXPECT_EQ(area->getOwner(), panel);
    EXPECT_EQ(area->getModel(), mainModel);
    EXPECT_EQ(area->getMediator(), mainModel->getMediator());
    EXPECT_EQ(area->getCrpMediator(), door::crpMediator(*mainModel->getMediator()));
    EXPECT_EQ(area->getPrinter(), printer);
    EXPECT_EQ(area->getLayoutSetting(), mainModel->getLayout()->getSetting());
    EXPECT_EQ(area->getGalleryWrap(), mainModel->getGalleryWrap());
    EXPECT_EQ(area->getPrintSetting(), printSetting);
    EXPECT_EQ(area->getRollPaperOption(), printSetting->getRollPaperOption());
    // Compares with a conversion made here, which works only if converting the same record again
    // gives an equal row.
    EXPECT_EQ(area->getCurrentMediaType(), view_model::MediaTypeDataPresentationModel::convert(
                                               printSetting->getCurrentMediaType()));
    EXPECT_EQ(area->getInputBins().size(), printSetting->getInputBins().size());
    EXPECT_EQ(area->getCurrentInputBinIndex(), printSetting->getCurrentInputBinIndex());
    // The area shows the opposite of the model's flag, as convertIsPrintQualityEnabled defines it.
    EXPECT_EQ(area->getIsPrintQualityEnabled(), !printSetting->getIsFinestQuality());
    EXPECT_EQ(area->getPrintPurposeStatus(), printSetting->getPrintPurposeStatus());
    // Two reads of one record give one row.
    EXPECT_EQ(area->getPaperSizes(), view_model::PaperSizeDataPresentationModel::convert(
                                         printSetting->getAllPaperSizes()));

    // Without an owner the chain is let go of and every value is empty.
    area->setOwner(std::shared_ptr<BasicSettingsPanelUserControlPresentationModel>());
    // Losing the owner empties everything below it: objects read as null, lists as empty.
    EXPECT_EQ(area->getModel(), nullptr);
    EXPECT_EQ(area->getPrintSetting(), nullptr);
    EXPECT_TRUE(area->getMediaTypes().empty());
    EXPECT_EQ(area->getCurrentMediaType(), nullptr);
    EXPECT_TRUE(area->getRollPaperInfoItems().empty());
    // An index falls back to 0, not to -1, when there is no print setting to read it from.
    EXPECT_EQ(area->getCurrentRollPaperIndex(), 0);
    // The area must also have left the observer lists. The models here outlive the binding, and a
    // leftover entry would keep sending changes to an area that no longer follows them.
    EXPECT_FALSE(printSetting->hasObserver(area.get()));
    EXPECT_FALSE(printer->hasObserver(area.get()));
    EXPECT_FALSE(panel->hasObserver(area.get()));
    // A later change reaches nothing.
    area->hooks.clear();
    harness.clearCalls();
    // The fixture still holds the print setting, so it can announce a change after the area has
    // let go. Both records were cleared just before, so any entry would come from this call.
    printSetting->notifyIsFitRollChanged(nullptr);
    EXPECT_TRUE(area->hooks.empty());
    EXPECT_TRUE(heard().empty());
}

TEST_F(PrintSettingsAreaBinding, APrintSettingChangeOfThePrinterRunsItsCascadeOnceInOrder) {
    // The print setting is still the same object and no value has changed, yet the announcement
    // alone runs the complete cascade. Comparing whole lists also shows that nothing in it runs
    // twice.
    printer->notifyPrintSettingChanged(nullptr);
    EXPECT_EQ(heard(), kPrintSettingCallbacks);
    EXPECT_EQ(area->hooks, kPrintSettingHooks);
}

TEST_F(PrintSettingsAreaBinding, BindingTheOwnerRunsTheModelCascade) {
    // A new area is needed because the fixture's own is already bound, and its binding calls were
    // cleared in SetUp.
    const auto fresh = RecordingArea::create();
    harness.clearCalls();
    fresh->setOwner(panel);
    // The 18 print setting callbacks are followed by three about borderless printing, which come
    // from the layout and gallery wrap side of the chain, giving 21 in all.
    EXPECT_EQ(harness.callsOf(*fresh),
              concat({kPrintSettingCallbacks,
                      {"IsBorderlessPrintChanged", "IsBorderlessPrintEnabledChanged",
                       "IsGWBorderlessPrintEnabledChanged"}}));
    // The hooks run from the inside out: a property's own hook comes after those of the values
    // that hang on it. The print setting's 32 therefore precede the printer's, layout and gallery
    // wrap follow, then the model, and the owner is last. With the two mediator hooks in front
    // that makes 2 + 32 + 11 = 45.
    EXPECT_EQ(
        fresh->hooks,
        concat({{"onCrpMediatorChanged", "onMediatorChanged"},
                kPrintSettingHooks,
                {"onPrinterChanged", "onLayoutCategoryTypeChanged", "onIsBorderlessPrintChanged",
                 "onIsBorderlessPrintEnabledChanged", "onLayoutSettingChanged", "onLayoutChanged",
                 "onCurrentGWPreviewTypeChanged", "onIsGWBorderlessPrintEnabledChanged",
                 "onGalleryWrapChanged", "onModelChanged", "onOwnerChanged"}}));
}

TEST_F(PrintSettingsAreaBinding, SingleChangesCallTheirOwnCallbackAndHookWithoutComparing) {
    // One announcement and exactly what it may cause. An empty list is an expectation too: nothing
    // of that kind may be called.
    struct Case {
        const char* what;
        std::function<void()> change;
        Names callbacks;
        Names hooks;
    };
    const auto setting = app->getMainModel()->getLayout()->getSetting();
    // Several cases announce a value that did not change, such as the category set to what it
    // already is, and still expect the hook. On reception the area does not compare with its old
    // value. The last case announces a property of the print setting that the area does not
    // follow, so both lists stay empty.
    const Case cases[] = {
        {"the category through the layout setting",
         [&] {
             setting->setFromObserverLayoutCategoryType(setting->getLayoutCategoryType(), nullptr);
         },
         {},
         {"onLayoutCategoryTypeChanged"}},
        {"the same fit-to-roll value again",
         [&] { printSetting->notifyIsFitRollChanged(nullptr); },
         {"IsFitRollChanged"},
         {"onIsFitRollChanged"}},
        {"the media types (no callback)",
         [&] { printSetting->notifyMediaTypesChanged(nullptr); },
         {},
         {"onMediaTypesChanged"}},
        {"a status (no callback)",
         [&] { printSetting->notifyClearCoatStatusChanged(nullptr); },
         {},
         {"onClearCoatStatusChanged"}},
        {"the roll widths (no callback)",
         [&] { printSetting->getRollPaperOption()->notifyRollPaperOptionsChanged(nullptr); },
         {},
         {"onRollPaperInfoItemsChanged"}},
        {"a property the area ignores",
         [&] { printSetting->notifyIsBorderlessPrintChanged(nullptr); },
         {},
         {}},
    };
    // Both records are cleared before each change, so a case sees only its own calls, and the
    // description names the failing case in the output.
    for (const Case& c : cases) {
        area->hooks.clear();
        harness.clearCalls();
        c.change();
        EXPECT_EQ(heard(), c.callbacks) << c.what;
        EXPECT_EQ(area->hooks, c.hooks) << c.what;
    }
}

TEST_F(PrintSettingsAreaBinding, OwnWriteBacksReachTheModelAndCallNothingMore) {
    // Read before the change, so that every step below is set against the starting value,
    // whichever it is.
    const bool fitRoll = printSetting->getIsFitRoll();
    area->setIsFitRoll(!fitRoll);
    EXPECT_EQ(printSetting->getIsFitRoll(), !fitRoll);
    // Exactly one entry each. The write makes the model announce the change in turn, and that echo
    // must not lead to a second callback or hook.
    EXPECT_EQ(heard(), Names{"IsFitRollChanged"});
    EXPECT_EQ(area->hooks, Names{"onIsFitRollChanged"});

    // The same value again is no change.
    area->hooks.clear();
    harness.clearCalls();
    // Unlike an announcement from the model, a value set on the area is compared first, so
    // repeating it calls neither the view nor the hook.
    area->setIsFitRoll(!fitRoll);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(area->hooks.empty());

    // From the user interface: stored and written back, the view not called back.
    area->setFromViewModelIsFitRoll(fitRoll);
    // The value comes from the view, so the model and the hook get it but the view is not told
    // what it has just sent. The single hook entry belongs to this call, as the repeated value
    // before it added none.
    EXPECT_EQ(printSetting->getIsFitRoll(), fitRoll);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(area->hooks, Names{"onIsFitRollChanged"});

    // A pushed enable flag reaches the model turned back.
    const bool finest = printSetting->getIsFinestQuality();
    // The area currently shows the opposite of finest, so pushing finest itself is a real change.
    // With finest false, enabled becomes false and the model, which receives the inverse, ends
    // with finest true.
    area->setFromViewModelIsPrintQualityEnabled(finest);
    EXPECT_EQ(printSetting->getIsFinestQuality(), !finest);
}

TEST_F(PrintSettingsAreaBinding, TheSameListIsNoChangeAndAnotherOrderIs) {
    // A copy of the list, so reordering it further down does not touch the area's own.
    auto bins = area->getInputBins();
    // The swap needs two entries. The check is fatal because the indexing below would otherwise
    // run past the end.
    ASSERT_GE(bins.size(), 2u);
    // Another vector with equal content counts as no change, so the comparison is by elements and
    // not by which list object was passed.
    area->setInputBins(bins);
    EXPECT_TRUE(heard().empty());
    // Same entries and same length, only the order differs, and that is enough to count as a
    // change. The records need no clearing in between, since the first call left them empty.
    std::swap(bins[0], bins[1]);
    area->setInputBins(bins);
    EXPECT_EQ(heard(), Names{"InputBinsChanged"});
}

TEST_F(PrintSettingsAreaBinding, TheExpansionAndThePreviewTypeAreAnnouncedToObservers) {
    // Keeps only the property IDs, in the order received. They are what the area announces to its
    // own observers, a third channel besides the view callbacks and the hooks.
    struct Listener : model::Observer {
        std::vector<model::PropertyId> ids;
        void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                    model::Observer*) override {
            ids.push_back(id);
        }
    } listener;
    area->addObserver(&listener);
    area->setIsExpanded(true);
    // The preview type is announced by the gallery wrap without a new value, and the area passes
    // it on under its own property ID.
    app->getMainModel()->getGalleryWrap()->notifyCurrentPreviewTypeChanged(nullptr);
    // A real change of a property that is not announced to observers. Its absence from the
    // expected IDs is part of the test.
    area->setIsFitRoll(!area->getIsFitRoll());
    // The listener lives on the stack of this test while the area lasts until TearDown, so it has
    // to be taken off before the body ends, or the area would keep a dangling pointer.
    area->removeObserver(&listener);
    EXPECT_EQ(listener.ids,
              (std::vector<model::PropertyId>{
                  model::pid::PrintSettingsAreaPresentationModel_IsExpanded,
                  model::pid::PrintSettingsAreaPresentationModel_CurrentGWPreviewType}));
}

} // namespace
} // namespace qmk::presentationtest

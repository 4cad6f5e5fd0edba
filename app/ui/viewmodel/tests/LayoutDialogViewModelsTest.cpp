// The view models of the registration marks, index layout and layout register
// dialogs on their real presentation models: the offset's number views
// written and read whatever the locale, the bounds and clamps coming back
// from the model, and the register dialog's commands.
#include "PrintSettingsViewModelSupport.h"
#include "ScopedLocale.h"

#include "qmk/layout/IndexLayout.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/RegistrationMarks.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/RegistrationMarksLength100mm.h"
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using Keys = std::vector<std::string>;
using Text = std::optional<std::string>;
using printtest::AnnouncedKeys;

using viewmodeltest::ScopedLocale;

// Builds the registration marks, their window presentation model and the view model on top, for
// the offset and corner mark tests. The index layout and register dialog tests create their own
// windows and use just the installed callbacks and the harness from here.
class LayoutDialogViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        // The strings are set before the window is created, so they are there for whatever the
        // models read while being built. The three style names come back in this order as the
        // corner mark items.
        harness.setString("IDS_REGISTRATIONMARKS_WESTERNSTYLE1", "Western 1");
        harness.setString("IDS_REGISTRATIONMARKS_WESTERNSTYLE2", "Western 2");
        harness.setString("IDS_REGISTRATIONMARKS_JAPANESESTYLE", "Japanese");
        harness.setString("IDS_ANY_MM", "mm");
        harness.setString("IDS_ANY_INCHES", "in");
        harness.setString("IDS_MAIN_LAYOUT_LENGTH", "%1$@ to %2$@ %3$@");
        // The callbacks are installed before a presentation model is created, because the model
        // must already carry its view model when viewModelFrom asks for it.
        QMKRegistrationMarksWindowViewModelBase::installCallbacks();
        QMKIndexLayoutSettingsWindowViewModel::installCallbacks();
        QMKLayoutRegisterWindowViewModelBase::installCallbacks();
        marks_->initializeAtStartup();
        marksWindow_ = RegistrationMarksWindowPresentationModel::create(nullptr, marks_);
        marksWindow_->setCopyRegistrationMarks(marks_);
        marksVm_ =
            QMKViewModelUtils::viewModelFrom<QMKRegistrationMarksWindowViewModel>(marksWindow_);
        // A fatal failure in SetUp keeps the test body from running, so the tests use marksVm_
        // without checking it again.
        ASSERT_TRUE(marksVm_);
    }

    const std::shared_ptr<model::RegistrationMarks> marks_ = model::RegistrationMarks::create();
    std::shared_ptr<RegistrationMarksWindowPresentationModel> marksWindow_;
    std::shared_ptr<QMKRegistrationMarksWindowViewModel> marksVm_;
};

TEST_F(LayoutDialogViewModels, AnOffsetIsWrittenAndReadWithAFullStopInAnyLocale) {
    const bool german = ScopedLocale::makeGermanIn(harness.folder());
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        const ScopedLocale scoped(locale);
        // A locale that cannot be set is skipped, so the test still passes on a system without
        // German. It counts as a failure when makeGermanIn reported success.
        if (!scoped.set()) {
            EXPECT_FALSE(german) << "the German locale was made but is not found";
            continue;
        }
        if (std::string(locale) != "C") {
            // The decimal comma is in force: printf would write "2,500000".
            EXPECT_EQ(*std::localeconv()->decimal_point, ',');
        }
        // The first pass leaves 1.25 behind, so zero gives both passes the same start. It is
        // written before the recorder exists and is therefore not heard.
        marksVm_->setOffsetPosition(0.0);
        AnnouncedKeys heard(*marksVm_, {"offsetPositionStr"});
        marksVm_->setOffsetPosition(2.5);
        EXPECT_EQ(marksVm_->offsetPositionStr(), Text("2.500000"));
        EXPECT_EQ(heard.heard, Keys{"offsetPositionStr"});
        // The model counts in hundredths: the 2.5 written to the view model arrives as 250.
        EXPECT_EQ(marksWindow_->getOffsetPosition()->getValue(), 250);
        // Again: nothing posted, nothing pushed.
        marksVm_->setOffsetPosition(2.5);
        EXPECT_EQ(heard.heard, Keys{"offsetPositionStr"});
        EXPECT_DOUBLE_EQ(marksVm_->offsetPosition(), 2.5);
        // The other direction, from text to number. A reading that followed the German locale
        // would stop at the full stop and give 1 instead of 1.25.
        marksVm_->offsetPositionStrChanged(Text("1.25"));
        EXPECT_DOUBLE_EQ(marksVm_->offsetPosition(), 1.25);
    }
    // Comes after the loop, when the last ScopedLocale has gone out of scope and no made locale is
    // in use by it.
    ScopedLocale::forgetMadeLocales();
}

TEST_F(LayoutDialogViewModels, TheOffsetIsReadAsTheTextsLeadingNumber) {
    struct Case {
        Text text;
        double value;
    };
    // Leading spaces and a plus sign are accepted, and what follows the number is dropped, so "
    // -0.5mm" gives -0.5. Nil, a text without a number and "nan" all give 0. A comma ends the
    // number, so "1,25" gives 1 and not 1.25.
    for (const auto& c : std::vector<Case>{{"1.25", 1.25},
                                           {" -0.5mm", -0.5},
                                           {"+3", 3.0},
                                           {".5", 0.5},
                                           {std::nullopt, 0.0},
                                           {"mm", 0.0},
                                           {"nan", 0.0},
                                           {"1,25", 1.0}}) {
        SCOPED_TRACE(c.text.value_or("<nil>"));
        // The text is handed straight to the view model's change handler, so the cases test the
        // reading of the text and not what the model would accept as an offset.
        marksVm_->offsetPositionStrChanged(c.text);
        EXPECT_DOUBLE_EQ(marksVm_->offsetPosition(), c.value);
    }
}

TEST_F(LayoutDialogViewModels, TheBoundsAndDecimalsComeFromTheirKeysAndAnOffsetBelowComesBack) {
    ASSERT_TRUE(marksVm_->offsetPositionMinimumStr());
    ASSERT_TRUE(marksVm_->offsetPositionMaximumStr());
    // The C locale is in force here.
    EXPECT_DOUBLE_EQ(marksVm_->offsetPositionMaximum(),
                     std::stod(marksWindow_->getOffsetPositionMaximumStr()));
    EXPECT_LT(marksVm_->offsetPositionMinimum(), marksVm_->offsetPositionMaximum());
    EXPECT_EQ(marksVm_->decimalSignlficantDigitsNum(), marksVm_->numberOfDecimals());
    // A bound without a number becomes NaN, unlike the offset, where the same kind of text gives
    // 0.
    marksVm_->offsetPositionMinimumStrChanged(Text("none"));
    EXPECT_TRUE(std::isnan(marksVm_->offsetPositionMinimum()));
    // The real minimum has to be back before the next step, which computes with it: NaN minus 100
    // would still be NaN.
    marksVm_->offsetPositionMinimumStrChanged(Text(marksWindow_->getOffsetPositionMinimumStr()));

    // Below the minimum: the model stores the minimum text and calls back.
    AnnouncedKeys heard(*marksVm_, {"offsetPositionStr"});
    marksVm_->setOffsetPosition(marksVm_->offsetPositionMinimum() - 100.0);
    EXPECT_EQ(marksVm_->offsetPositionStr(), Text(marksWindow_->getOffsetPositionMinimumStr()));
    // The key is heard twice for one write: once for the value as set and once for the minimum
    // that the model sends back.
    EXPECT_EQ(heard.heard, (Keys{"offsetPositionStr", "offsetPositionStr"}));
    EXPECT_DOUBLE_EQ(marksVm_->offsetPosition(), marksVm_->offsetPositionMinimum());
}

TEST_F(LayoutDialogViewModels, TheJapaneseStyleTakesTheInnerCornerMarksAway) {
    ASSERT_TRUE(marksVm_->cornerMarksTypes());
    ASSERT_EQ(marksVm_->cornerMarksTypes()->size(), 3u);
    EXPECT_EQ(marksVm_->cornerMarksItems(),
              (std::optional<std::vector<Text>>{{"Western 1", "Western 2", "Japanese"}}));
    // Index 2 is "Japanese" in the items above and index 0 is "Western 1". Going back to 0 shows
    // that the flag follows the selection both ways and does not stay off.
    marksVm_->setCurrentCornerMarksTypeIndex(2);
    EXPECT_FALSE(marksVm_->usingInnerCornerMarksEnable());
    marksVm_->setCurrentCornerMarksTypeIndex(0);
    EXPECT_TRUE(marksVm_->usingInnerCornerMarksEnable());
}

TEST_F(LayoutDialogViewModels, RowsAndColumnsAboveTheLimitComeBackAsTheLimit) {
    // The first two arguments are the rows and columns, read back below as 7 and 3.
    const auto layout = model::IndexLayout::create(7, 3, 10, 1);
    const auto window = IndexLayoutSettingsWindowPresentationModel::create(nullptr, layout);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKIndexLayoutSettingsWindowViewModel>(window);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->rows(), 7u);
    EXPECT_EQ(vm->columns(), 3u);
    // 50 is cut to 10. Both sides are read, because the view model must show the corrected value
    // and not keep the 50 it was given.
    vm->setRows(50);
    EXPECT_EQ(vm->rows(), 10u);
    EXPECT_EQ(window->getRows(), 10u);
    // The lower end is held too: 0 columns becomes 1.
    vm->setColumns(0);
    EXPECT_EQ(vm->columns(), 1u);
}

TEST_F(LayoutDialogViewModels, TheRegisterDialogRegistersTheTypedNameAndDeletesARow) {
    harness.setString("IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME", "Same name: %1$@");
    LayoutRegisterWindowPresentationModel::LayoutTypes layouts{
        model::LayoutTypeInfo::createUserSettingLayout("RegisteredLayout_0", "Layout 0")};
    const auto window = LayoutRegisterWindowPresentationModel::create(nullptr, layouts, {});
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKLayoutRegisterWindowViewModel>(window);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->editingRegisterLayoutItems(), (std::optional<std::vector<Text>>{{"Layout 0"}}));
    EXPECT_GT(vm->maxLengthOfName(), 0);

    // Nil registers nothing.
    vm->registerLayout(std::nullopt);
    EXPECT_EQ(window->getEditingRegisterLayoutItems().size(), 1u);
    vm->setRegisterlayoutName(Text("Mine"));
    EXPECT_TRUE(vm->isRegisterEnabled());
    // The command takes the name as an argument, so the typed name is read from its key and passed
    // on. "Mine" differs from "Layout 0", so no name clash arises.
    vm->registerLayout(vm->registerlayoutName());
    EXPECT_EQ(vm->editingRegisterLayoutItems(),
              (std::optional<std::vector<Text>>{{"Layout 0", "Mine"}}));
    // Registering also clears the typed name, which reads as nil afterwards.
    EXPECT_EQ(vm->registerlayoutName(), std::nullopt);

    // Row 0 is "Layout 0", the entry the window started with. Deleting it moves "Mine" up, so the
    // remaining list shows that the right row went.
    vm->setDeleteLayoutIndex(0);
    vm->deleteLayout(vm->deleteLayoutIndex());
    EXPECT_EQ(vm->editingRegisterLayoutItems(), (std::optional<std::vector<Text>>{{"Mine"}}));
}

} // namespace
} // namespace qmk::ui

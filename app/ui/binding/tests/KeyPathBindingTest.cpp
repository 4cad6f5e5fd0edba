// Key paths through the view models, widgets bound to keys, and the guard
// that turns a presentation model's exception into the error message.
#include "BindingTestApplication.h"
#include "ProbeModels.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using probe::ProbePresentationModel;
using probe::ProbeViewModel;
using view_model::RectDoublePresentationModel;
using OptionalText = std::optional<std::string>;

// Holds the presentation model and its view model for the whole test. A binding keeps its root
// weakly, so without the viewModel member the paths would lose their root.
class KeyPathBindingTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made.
        test::bindingTestApplication();
        ProbeViewModel::installCallbacks();
        probe::ProbeDialogViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
        pm = ProbePresentationModel::create();
        viewModel = QMKViewModelUtils::viewModelFrom<ProbeViewModel>(pm);
    }

    std::shared_ptr<ProbePresentationModel> pm;
    std::shared_ptr<ProbeViewModel> viewModel;
};

// What a sink heard, as numbers (-1 for an empty value).
std::vector<double> heardNumbers(const std::vector<std::any>& heard) {
    std::vector<double> numbers;
    for (const auto& value : heard) {
        // The pointer form of any_cast gives null instead of throwing, so a value of another type
        // reads as -1 too.
        const double* number = std::any_cast<double>(&value);
        numbers.push_back(number ? *number : -1);
    }
    return numbers;
}

TEST_F(KeyPathBindingTest, FollowsADottedPathAndMovesWithTheLinkWhenItChanges) {
    const auto first = RectDoublePresentationModel::create(1, 2, 3, 4);
    const auto second = RectDoublePresentationModel::create(10, 20, 30, 40);
    pm->setArea(first);
    std::vector<std::any> heard;
    KeyPathBinding binding("area.left", [&](const std::any& value) { heard.push_back(value); });
    binding.setRoot(viewModel);

    first->setLeft(5);
    pm->setArea(second);
    first->setLeft(6); // no longer on the path
    second->setLeft(11);
    pm->setArea(nullptr);
    second->setLeft(12);

    // Setting the root delivers 1 at once, then come 5 from the first rectangle, 10 as the link
    // moves, 11 from the second and the empty value when the area goes. The 6 and the 12 are set
    // on rectangles already off the path and add nothing.
    EXPECT_EQ(heardNumbers(heard), (std::vector<double>{1, 5, 10, 11, -1}));
    // Only the link for area is left, one for two keys, so there is no target to write to.
    EXPECT_EQ(binding.target(), nullptr);
    EXPECT_FALSE(binding.setValue(std::any(7.0)));
}

TEST_F(KeyPathBindingTest, WritesThroughTheLastKeysSetterAndRefusesReadOnlyKeysAndOtherTypes) {
    pm->setArea(RectDoublePresentationModel::create(1, 2, 3, 4));
    KeyPathBinding left("area.left", {});
    KeyPathBinding status("status", {});
    left.setRoot(viewModel);
    status.setRoot(viewModel);

    EXPECT_TRUE(left.setValue(std::any(8.5)));
    EXPECT_EQ(pm->getArea()->getLeft(), 8.5);
    // The same key took a double just above, so it is the value's type that is refused here.
    EXPECT_FALSE(left.setValue(std::any(std::string("8.5"))));
    EXPECT_FALSE(status.setValue(std::any(OptionalText("ready"))));
    // This binding was never given a root: it has no links, and the write ends at the missing
    // target before a key is looked up.
    EXPECT_FALSE(KeyPathBinding("area.nothing", {}).setValue(std::any(1.0)));
}

TEST_F(KeyPathBindingTest, AnExceptionOfTheWriteIsShownAsTheErrorMessageAndNeverPasses) {
    KeyPathBinding count("count", {});
    count.setRoot(viewModel);

    // The answer is queued beforehand because the message box comes up inside setValue.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    // Starts as true so that the false expected below can only come from setValue's answer.
    bool written = true;
    // The probe throws on 13 and takes 4. The value is made an int32_t explicitly because std::any
    // keeps the exact type it is given.
    EXPECT_NO_THROW(written = count.setValue(std::any(int32_t{13})));

    EXPECT_FALSE(written);
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_ERR_ERROR_OCCURRED");
    // The binding still works afterwards.
    EXPECT_TRUE(count.setValue(std::any(int32_t{4})));
    EXPECT_EQ(pm->getCount(), 4);
}

TEST_F(KeyPathBindingTest, AGuardedActionThatThrowsShowsTheMessageOnceAndAnswersFalse) {
    // One answer for each of the two failing calls below; refresh shows no message.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    EXPECT_TRUE(PresentationErrorGuard::run(viewModel.get(), [&] { viewModel->refresh(); }));
    EXPECT_FALSE(PresentationErrorGuard::run(viewModel.get(), [&] { viewModel->fail(); }));
    // Covers both the null context and a thrown value that is not a std::exception: the message
    // still appears, without a parent.
    EXPECT_FALSE(PresentationErrorGuard::run(nullptr, [] { throw 3; }));

    ASSERT_EQ(harness.messageBoxes().size(), 2u);
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_ERR_ERROR_OCCURRED");
    EXPECT_EQ(pm->commands, (std::vector<std::string>{"refresh"}));
}

TEST_F(KeyPathBindingTest, ACheckBoxFollowsItsKeySilentlyAndWritesOnlyWhenTheUserClicks) {
    QCheckBox box;
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    WidgetBinding::bind(&box, WidgetBinding::Property::Checked, "isEnabled")->setRoot(viewModel);
    // Drops what the models recorded so far, so that the checks below see only the change made
    // next.
    pm->hooks.clear();

    pm->setIsEnabled(true);
    EXPECT_TRUE(box.isChecked());
    // The box did change state, but the blocker in show held back its toggled signal.
    EXPECT_EQ(toggled.count(), 0);
    // The model's own change only: the update wrote nothing back.
    EXPECT_EQ(pm->hooks, (std::vector<std::string>{"IsEnabled"}));
    pm->hooks.clear();

    box.show();
    // The box is checked by now, so the click unchecks it and writes false. The handler then shows
    // the key's value again under the blocker, which is why the model records one change and not
    // two.
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(pm->getIsEnabled());
    EXPECT_EQ(pm->hooks, (std::vector<std::string>{"IsEnabled"}));
}

TEST_F(KeyPathBindingTest, TypingIntoABoundLineEditWritesTheKeyAndLabelsShowTexts) {
    QLineEdit edit;
    QLabel label;
    WidgetBinding::bind(&edit, WidgetBinding::Property::Text, "name")->setRoot(viewModel);
    // The label carries two bindings, one for each property, and both are its children.
    WidgetBinding::bind(&label, WidgetBinding::Property::Text, "name")->setRoot(viewModel);
    WidgetBinding::bind(&label, WidgetBinding::Property::Hidden, "isPanelHidden")
        ->setRoot(viewModel);

    pm->setName("Spring");
    EXPECT_EQ(edit.text(), "Spring");
    EXPECT_EQ(label.text(), "Spring");

    // setText left the caret at the end, so the letters are appended. Each one writes the key and
    // comes back equal to the field's text, so setText is skipped and the caret stays for the next
    // letter.
    QTest::keyClicks(&edit, "time");
    EXPECT_EQ(pm->getName(), "Springtime");
    EXPECT_EQ(label.text(), "Springtime");

    pm->setPanelVisibility(false);
    EXPECT_TRUE(label.isHidden());
}

// A view bound hidden before it is put in its window (its root set with no
// view model yet, then the view model's): not opened as a window of its own
// on the way, shown once in its place, and hidden and shown by its key there.
TEST_F(KeyPathBindingTest, AViewBoundHiddenBeforeItHasAParentNeverOpensAsAWindowOfItsOwn) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    window.show();
    auto* view = new QLabel(QStringLiteral("view"));
    // A null root still delivers: the empty value reads as not hidden, which would show the view
    // if show did not first check for a missing parent.
    WidgetBinding::bind(view, WidgetBinding::Property::Hidden, "isPanelHidden")->setRoot(nullptr);
    EXPECT_FALSE(view->isVisible());
    // No window handle means that no native window was made for the view, not even one hidden
    // again since.
    EXPECT_EQ(view->windowHandle(), nullptr) << "the view was made a window of its own";

    // The layout gives the view its parent, so from here the window owns it and setRootOfAll finds
    // its binding in the window's tree.
    column->addWidget(view);
    view->show();
    EXPECT_TRUE(view->isVisible());
    WidgetBinding::setRootOfAll(&window, viewModel);
    EXPECT_TRUE(view->isVisible());
    // The key is the reverse of this setter: visibility false makes isPanelHidden true.
    pm->setPanelVisibility(false);
    EXPECT_FALSE(view->isVisible());
    pm->setPanelVisibility(true);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowHandle(), nullptr);
}

} // namespace
} // namespace qmk::ui

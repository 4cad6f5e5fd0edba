// Panels: the represented object's delegate hand-over, the panel's bindings
// following it, and a panel installed to fill its container.
#include "NestWindowsFixture.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/QMKViewController.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

using shelltest::NestPresentationModel;
using shelltest::NestViewModel;

using ViewControllerTest = shelltest::NestWindows;

// Swaps the represented object from one live model to another while the panel is installed, then
// checks both ends of the swap: the delegate and the label.
TEST_F(ViewControllerTest, TheRepresentedObjectMovesTheDelegateAndThePanelsBindings) {
    const auto first = NestPresentationModel::create(nullptr);
    const auto second = NestPresentationModel::create(nullptr);
    first->setCaption("First");
    second->setCaption("Second");
    const auto firstViewModel = QMKViewModelUtils::viewModelFrom<NestViewModel>(first);
    const auto secondViewModel = QMKViewModelUtils::viewModelFrom<NestViewModel>(second);
    const auto controller = std::make_shared<QMKViewController>("NestWindow");
    // Declared after the controller, so it is destroyed first and, as the view's parent, deletes
    // the view while the controller still exists.
    QWidget container;

    controller->setRepresentedObject(firstViewModel);
    QMKViewController::installView(controller->view(), &container, false, true);
    auto* label = container.findChild<QLabel*>("captionLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "First");
    EXPECT_EQ(firstViewModel->delegate().get(), controller.get());

    controller->setRepresentedObject(secondViewModel);
    // The old view model must let go of the controller, or two view models would have the same
    // delegate.
    EXPECT_EQ(firstViewModel->delegate(), nullptr);
    EXPECT_EQ(secondViewModel->delegate().get(), controller.get());
    EXPECT_EQ(label->text(), "Second");
    // The first model is still alive here, so a binding left on it would turn the label to
    // "Changed".
    first->setCaption("Changed");
    EXPECT_EQ(label->text(), "Second");

    EXPECT_EQ(controller->view()->parentWidget(), &container);
    ASSERT_NE(container.layout(), nullptr);
    // A default QMargins is zero on all four sides, so the layout leaves no gap between the panel
    // and the container's edges.
    EXPECT_EQ(container.layout()->contentsMargins(), QMargins());
    EXPECT_EQ(container.layout()->indexOf(controller->view()), 0);
}

// With either pointer null, the other widget must stay as it was: the container gets no layout and
// the view no parent. A controller can be made with an unknown name, and its view is then null.
TEST_F(ViewControllerTest, InstallingWithoutViewOrSuperviewDoesNothingAndAnUnknownPanelHasNoView) {
    QWidget container;
    QWidget view;
    QMKViewController::installView(nullptr, &container, true, true);
    QMKViewController::installView(&view, nullptr, true, true);
    EXPECT_EQ(container.layout(), nullptr);
    EXPECT_EQ(view.parentWidget(), nullptr);
    EXPECT_EQ(std::make_shared<QMKViewController>("NoSuchPanel")->view(), nullptr);
}

} // namespace
} // namespace qmk::ui

// The fixture of the dialog tests: the shell tests' application, dialogs of
// the family opened by their interface names over view models and shown, the
// outlets of an opened dialog, and the controllers let go (their windows
// deleted) when the test ends.
#pragma once

#include "ShellTestModels.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/shell/UiFactory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::ui::shelltest {

class DialogTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override { shellTestApplication(); }
    void TearDown() override {
        controllers_.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The family's controller for the interface file, showing the view model.
    std::shared_ptr<QMKWindowController>
    open(const char* name, const std::shared_ptr<QMKWindowViewModel>& viewModel) {
        auto controller = QMKDialogWindowControllers::make(name);
        EXPECT_TRUE(controller) << name;
        if (!controller) {
            return nullptr;
        }
        controller->setModelObject(viewModel);
        controller->window()->show();
        controllers_.push_back(controller);
        return controller;
    }

    template <class T> static T* outletOf(QMKWindowController& controller, const char* name) {
        T* found = UiFactory::outlet<T>(controller.window(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::vector<std::shared_ptr<QMKWindowController>> controllers_;
};

} // namespace qmk::ui::shelltest

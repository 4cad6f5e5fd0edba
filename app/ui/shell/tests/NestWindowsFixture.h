// The shell tests over "NestWindow": the test application, the nest
// window's view model and interface, the deferred deletes run at the end;
// a controller whose "child" key opens another of its kind, a step run in
// the modal loop about to start, and the wait for a window's first showing.
#pragma once

#include "ShellTestModels.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/PresentationModelUtils.h"
#include "qmk/ui/shell/QMKWindowController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace qmk::ui::shelltest {

class NestWindows : public presentationtest::PresentationTest {
protected:
    static constexpr int kPatience = 5000;

    void SetUp() override {
        shellTestApplication();
        NestViewModel::installCallbacks();
        registerNestWindow();
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A controller of "NestWindow" whose "child" key opens another.
    static std::shared_ptr<QMKWindowController> nestController() {
        auto controller = std::make_shared<QMKWindowController>("NestWindow");
        controller->addChildWindow("child", &NestWindows::nestController);
        return controller;
    }

    // Runs the step inside the modal loop that is about to start.
    static void inTheNextLoop(std::function<void()> step) {
        QTimer::singleShot(0, std::move(step));
    }

    static bool waitUntilShown(const std::shared_ptr<NestPresentationModel>& pm) {
        return QTest::qWaitFor([&] { return pm->shown == 1; }, kPatience);
    }

    static QWidget* windowOf(const std::shared_ptr<NestPresentationModel>& pm) {
        return PresentationModelUtils::getWindow(pm.get());
    }
};

} // namespace qmk::ui::shelltest

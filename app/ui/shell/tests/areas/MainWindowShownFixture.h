// The started application's main window built by the shell's controllers and
// shown, its controls found by their names.
#pragma once

#include "AreaTestSupport.h"
#include "ColorPanelAppFixture.h"

#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/ShellControllers.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qmk::ui::areatest {

// Builds and shows the main window over the base fixture's `window`: SetUp registers the area
// controllers, makes the view model and its controller, lets a derived class act through
// beforeTheWindowLoads, and then asks for the window. TearDown unwinds this before the base
// fixture's own TearDown.
class MainWindowShownFixture : public colorapptest::ColorPanelAppFixture {
protected:
    void SetUp() override {
        areatest::application();
        ColorPanelAppFixture::SetUp();
        // A fatal ASSERT in the base's SetUp returns from that function alone, so it is asked for
        // here before `window` is used.
        if (HasFatalFailure()) {
            return;
        }
        registerShellControllers();
        mainWindow_ = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window);
        ASSERT_TRUE(mainWindow_);
        controller_ = std::make_shared<QMKMainWindowController>();
        controller_->setModelObject(mainWindow_);
        beforeTheWindowLoads();
        ASSERT_NE(controller_->window(), nullptr);
        controller_->window()->show();
    }
    void TearDown() override {
        QMKMainWindowControllerBase::setAreaControllerMaker({});
        controller_.reset();
        // Deletions left to the event loop run now, while the view model is still held.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow_.reset();
        UiFactory::shared().dropLoadedAhead();
        ColorPanelAppFixture::TearDown();
    }

    // Run with the controller made, before it loads the window.
    virtual void beforeTheWindowLoads() {}

    template <class T> T* control(const char* name) const {
        // A control of another class gives null just as an absent one does.
        T* found = dynamic_cast<T*>(UiFactory::outlet<QWidget>(controller_->window(), name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::shared_ptr<QMKMainWindowViewModel> mainWindow_;
    std::shared_ptr<QMKMainWindowController> controller_;
};

} // namespace qmk::ui::areatest

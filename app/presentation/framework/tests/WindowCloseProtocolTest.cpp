// The window close protocol: who is asked, who is told, and in which order,
// for each way a window closes; and how views find their window.
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using Log = std::vector<std::string>;

// A window whose hooks answer as set and log that they were asked.
class ProbeWindow : public WindowPresentationModel {
public:
    // The log is held by reference and shared with the owner, so the entries of both fall into one
    // sequence. It has to outlive the window.
    ProbeWindow(VisualPresentationModel* owner, Log& log)
        : WindowPresentationModel(owner)
        , log_(log) {}

    bool keepOnCloseButton = false; // onWindowClose
    bool refuseClosing = false;     // onWindowClosing

protected:
    void onWindowLoaded() override { log_.push_back("onWindowLoaded"); }
    void onWindowShowedFirstTime() override { log_.push_back("onWindowShowedFirstTime"); }
    bool onWindowClose() override {
        log_.push_back("onWindowClose");
        // True means that the window stays, and the same holds for onWindowClosing.
        return keepOnCloseButton;
    }
    bool onWindowClosing() override {
        log_.push_back("onWindowClosing");
        return refuseClosing;
    }
    void onWindowClosed() override { log_.push_back("onWindowClosed"); }

private:
    Log& log_;
};

// An owner that refuses as set and logs what it was told, noting whether
// the window counted as open then.
class ProbeOwner : public IWindowPresentationModelDelegate {
public:
    explicit ProbeOwner(Log& log)
        : log_(log) {}

    // True stops the closing, in the same sense as the window's own hooks.
    bool refuse = false;

protected:
    void onCloseWindowModel(WindowPresentationModel* window) override {
        // The suffix records isWindowOpen() at the moment of the call. It is what separates
        // close(), which tells the owner after the window stopped counting as open, from the close
        // button, where the window still counts as open.
        log_.push_back(std::string("closeWindowModel") + (window->isWindowOpen() ? " open" : ""));
    }
    bool onWindowModelClosing(WindowPresentationModel*) override {
        log_.push_back("windowModelClosing");
        return refuse;
    }
    void onWindowModelClosed(WindowPresentationModel* window) override {
        log_.push_back(std::string("windowModelClosed") + (window->isWindowOpen() ? " open" : ""));
    }

private:
    Log& log_;
};

// One way of closing: who refuses, the steps to run, the log they must leave and whether the
// window still counts as open at the end.
struct CloseCase {
    const char* name;
    bool ownerRefuses;
    bool keepOnCloseButton;
    bool windowRefuses;
    // Run on a window that has been loaded and shown.
    std::function<void(ProbeWindow&, Log&)> steps;
    Log expected;
    bool openAfterwards;
};

// Plays the platform's part when the user presses the close button. windowClosing() returns true
// to keep the window, and only after false does the platform close it and report windowClosed().
void closeButton(ProbeWindow& window, Log& log) {
    if (!window.windowClosing()) {
        log.push_back("-- platform closes");
        window.windowClosed();
    }
}

// The cases differ in who is asked. The close button asks onWindowClose first, then the owner,
// then onWindowClosing; close() skips the first of these. A refusal ends the sequence at once, so
// a refusing owner means that onWindowClosing is never reached.
TEST(WindowCloseProtocol, EachWayOfClosingAsksAndTellsInOrder) {
    const CloseCase cases[] = {
        {"close() then windowClosed()",
         false,
         false,
         false,
         [](ProbeWindow& w, Log&) {
             // close() asks and sends closeWindowModel; windowClosed() then adds the two closed
             // notices. With the close button no close() has run, so closeWindowModel is sent
             // after the platform has closed the window.
             w.close();
             w.windowClosed();
         },
         {"windowModelClosing", "onWindowClosing", "closeWindowModel", "windowModelClosed",
          "onWindowClosed"},
         false},
        {"the close button",
         false,
         false,
         false,
         closeButton,
         {"onWindowClose", "windowModelClosing", "onWindowClosing", "-- platform closes",
          "closeWindowModel open", "windowModelClosed", "onWindowClosed"},
         false},
        {"a refusing owner stops close()",
         true,
         false,
         false,
         [](ProbeWindow& w, Log&) { w.close(); },
         {"windowModelClosing"},
         true},
        {"a refusing owner stops the close button",
         true,
         false,
         false,
         closeButton,
         {"onWindowClose", "windowModelClosing"},
         true},
        {"a refusing window stops close()",
         false,
         false,
         true,
         [](ProbeWindow& w, Log&) { w.close(); },
         {"windowModelClosing", "onWindowClosing"},
         true},
        {"closeImmediately() asks nobody",
         true,
         true,
         true,
         [](ProbeWindow& w, Log&) {
             // All three refusals are set in this case and none is consulted, so the log starts
             // with closeWindowModel.
             w.closeImmediately();
             w.windowClosed();
         },
         {"closeWindowModel", "windowModelClosed", "onWindowClosed"},
         false},
        {"onWindowClose() keeps the window on the close button",
         false,
         true,
         false,
         closeButton,
         {"onWindowClose"},
         true},
        {"onWindowClose() does not stop close()",
         false,
         true,
         false,
         [](ProbeWindow& w, Log&) { w.close(); },
         {"windowModelClosing", "onWindowClosing", "closeWindowModel"},
         false},
        {"the close button after close() asks nobody",
         false,
         false,
         false,
         [](ProbeWindow& w, Log& log) {
             // close() has already had its answers, so the platform's question that follows gets
             // false, logged as "goes", and adds no further entries.
             w.close();
             log.push_back(w.windowClosing() ? "stays" : "goes");
         },
         {"windowModelClosing", "onWindowClosing", "closeWindowModel", "goes"},
         false},
        {"confirmToCloseWindow() asks without changing anything",
         false,
         false,
         true,
         [](ProbeWindow& w, Log& log) { log.push_back(w.confirmToCloseWindow() ? "no" : "yes"); },
         {"windowModelClosing", "onWindowClosing", "no"},
         true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        // The log is declared before the owner and the window, which both refer to it, and the
        // owner before the window that holds its address.
        ProbeOwner owner(log);
        owner.refuse = c.ownerRefuses;
        ProbeWindow window(nullptr, log);
        window.keepOnCloseButton = c.keepOnCloseButton;
        window.refuseClosing = c.windowRefuses;
        window.setWindowPresentationModelDelegate(&owner);
        window.windowLoaded();
        window.windowShowedFirstTime();
        // Removes the entries for loading and first showing, so that the expected logs hold the
        // closing alone.
        log.clear();
        c.steps(window, log);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(window.isWindowOpen(), c.openAfterwards);
    }
}

TEST(WindowCloseProtocol, OnlyTheFirstShowingOpensTheWindow) {
    Log log;
    ProbeOwner owner(log);
    ProbeWindow window(nullptr, log);
    window.setWindowPresentationModelDelegate(&owner);

    window.windowLoaded();
    // Loading is not enough to count as open; that takes the first showing.
    EXPECT_FALSE(window.isWindowOpen());
    // Before the first showing the close button asks nobody.
    EXPECT_FALSE(window.windowClosing());
    // The close button pressed just before has added nothing to the log.
    EXPECT_EQ(log, (Log{"onWindowLoaded"}));

    window.windowShowedFirstTime();
    EXPECT_TRUE(window.isWindowOpen());
}

// The questions are asked here although the window was never shown, since close() does not depend
// on that. closeWindowModel appears once: close() sent it, and windowClosed() does not send it
// again.
TEST(WindowCloseProtocol, AWindowNeverShownClosesWithoutTellingTheOwnerTwice) {
    Log log;
    ProbeOwner owner(log);
    ProbeWindow window(nullptr, log);
    window.setWindowPresentationModelDelegate(&owner);

    window.close();
    window.windowClosed();
    EXPECT_EQ(log, (Log{"windowModelClosing", "onWindowClosing", "closeWindowModel",
                        "windowModelClosed", "onWindowClosed"}));
}

// Compared with the close button case above, just the owner's entries are missing. The window's
// own hooks still run in the same order, and without an owner nothing stands in the way of
// closing.
TEST(WindowCloseProtocol, WithoutAnOwnerEveryStepIsSkipped) {
    Log log;
    ProbeWindow window(nullptr, log);
    window.windowShowedFirstTime();
    log.clear();
    closeButton(window, log);
    EXPECT_EQ(log,
              (Log{"onWindowClose", "onWindowClosing", "-- platform closes", "onWindowClosed"}));
    EXPECT_FALSE(window.isWindowOpen());
}

// The lookup goes up through the owners until it meets a window: panel goes through area to main.
// A view without an owner finds null.
TEST(WindowCloseProtocol, ViewsFindTheFirstWindowAboveThem) {
    Log log;
    ProbeWindow main(nullptr, log);
    ViewPresentationModel area(&main);
    ViewPresentationModel panel(&area);
    ViewPresentationModel loose(nullptr);
    // A window opened by a panel of the main window hangs from the main window.
    ProbeWindow dialog(&panel, log);
    ProbeWindow orphan(nullptr, log);

    EXPECT_EQ(main.getWindowModel(), &main);
    EXPECT_EQ(area.getWindowModel(), &main);
    EXPECT_EQ(panel.getWindowModel(), &main);
    EXPECT_EQ(loose.getWindowModel(), nullptr);
    // The dialog was given the panel as its owner but reports the main window as its parent, so
    // the owner passed in is resolved to its window.
    EXPECT_EQ(dialog.getParentVisualModel(), &main);
    // A window is its own window model, so the search stops at the dialog and does not go on to
    // main.
    EXPECT_EQ(dialog.getWindowModel(), &dialog);
    EXPECT_EQ(orphan.getParentVisualModel(), nullptr);
}

} // namespace
} // namespace qmk::view_model

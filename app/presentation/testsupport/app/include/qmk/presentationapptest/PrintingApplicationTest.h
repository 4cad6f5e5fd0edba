// The started application ready to print: ApplicationPresentationTest with
// the real print job manager (the program the build made, its lock in a
// runtime folder of the test's own, so that tests running side by side each
// talk to their own manager), the colour module loaded as the shell loads it,
// the main window open and the print renders of the platform installed.
// TearDown restores the renders, ends the application and waits until the
// manager, with no job left and the application gone, has quit.
//
// A derived fixture lets go of what it holds of the application before it
// calls TearDown here.
#pragma once

#include "qmk/common/PlatformServices.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qmk::model {
class MainModel;
}

namespace qmk::presentationtest {

// A printer that cannot take a print, and what the print then ends with.
enum class PrinterFault { Stopped, NothingListening };

struct UnprintableCase {
    const char* name;
    PrinterFault fault;
    MQTResult result;
    const char* message; // the string key of the one message shown
};

void PrintTo(const UnprintableCase& c, std::ostream* out);
// A printer that reports it has stopped, and nothing listening at its address.
std::vector<UnprintableCase> unprintableCases();

class PrintingApplicationTest : public ApplicationPresentationTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs right before the application starts (view-model classes a test
    // installs must be there before the presentation models are made).
    virtual void beforeApplicationStarts() {}
    // The renders the print draws its pages with: the platform's by default.
    virtual std::shared_ptr<common::IPrintRenderFactory> makePrintRenders();

    // The JPEG at path imported into the first slot, made current, and its
    // images made (they are what the print reads).
    void importPhotoToFirstSlot(const std::string& path);
    // Waits until the emulator holds count jobs, the last one checked and
    // completed; false once the printer heard nothing for 90 seconds.
    bool waitForCompletedJobs(std::size_t count);
    // The emulator stopped as the fault says: its state, or its sockets.
    void breakPrinter(PrinterFault fault);

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<model::MainModel> model;

private:
    common::PlatformServices savedServices_;
};

} // namespace qmk::presentationtest

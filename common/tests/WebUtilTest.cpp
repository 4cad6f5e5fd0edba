// Opening web addresses through a recording xdg-open first on PATH, and the
// on-line manual's addresses.
#include "qmk/common/WebUtil.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/WebManuals.h"

#include "ScopedVariable.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <utility>

namespace qmk::common {
namespace {

namespace fs = std::filesystem;
using testing::ScopedVariable;

// Runs the opening of addresses against small shell scripts named xdg-open, so no browser starts.
// Each test puts a folder with such a script, or an empty one, on PATH for its own scope and then
// calls the code under test. The script writes what it received into a named pipe, and reading
// that pipe makes the test wait for the started process. The address tests further down start
// nothing and only compare the built text.
class WebUtilOpen : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = qmk::testing::makeTestFolder();
        fs::create_directories(folder_ / "bin");
        fs::create_directories(folder_ / "empty");
        // The stand-in writes its argument count and arguments into a pipe,
        // whose reader waits for it.
        ASSERT_EQ(::mkfifo((folder_ / "opened").c_str(), 0600), 0);
        {
            // The stream must be closed before the script is run, hence the inner block; an open,
            // unflushed file could be incomplete or refused as busy.
            std::ofstream script(folder_ / "bin" / "xdg-open");
            script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << (folder_ / "opened").string()
                   << "'\n";
        }
        fs::permissions(folder_ / "bin" / "xdg-open", fs::perms::owner_all);
        path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // What the stand-in was handed (blocks until it has written).
    std::string opened() const {
        // Opening a pipe for reading waits for a writer, so call this only after a successful open
        // with the recording script. Otherwise the test would hang.
        std::ifstream in(folder_ / "opened");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(WebUtilOpen, TheAddressGoesUnchangedAsOneArgumentToTheOpener) {
    // The script's folder comes first so that it is found before an installed xdg-open; the old
    // search path stays behind it.
    const ScopedVariable path("PATH", (folder_ / "bin").string() + ":" + path_);
    // Holds a space, both quotes and a command substitution. A shell on the way would split or
    // expand these, so an unchanged text with an argument count of 1 shows that none interprets
    // it.
    const std::string address = "https://manual.example/redirect?q=a b'c\"d&x=$(id)";
    ASSERT_TRUE(WebUtil::open(address));
    EXPECT_EQ(opened(), "1\n" + address + "\n");
}

TEST_F(WebUtilOpen, NothingStartsForATextThatIsNoAddressOrWithoutAnOpener) {
    {
        const ScopedVariable path("PATH", (folder_ / "bin").string() + ":" + path_);
        // Refused are the empty text, texts that look like options, one without a scheme, a scheme
        // with nothing after it, an empty scheme, a scheme that starts with a digit, and addresses
        // with a space or a line break.
        for (const char* text : {"", "--help", "-", "manual.example/page", "https:", ":x",
                                 "1http://x", "ht tp://x", "https://a\nb"}) {
            EXPECT_FALSE(WebUtil::open(text)) << text;
        }
    }
    // The old search path is left out here, or an installed xdg-open could still be found.
    const ScopedVariable path("PATH", (folder_ / "empty").string());
    EXPECT_FALSE(WebUtil::open("https://manual.example/"));
}

// The opener's exit status, reported once it has ended: 0 where it found a
// program for the address, another (xdg-open's 3 or 4) where it did not.
TEST_F(WebUtilOpen, TheOpenersEndSaysWhetherTheAddressWasOpened) {
    for (const auto& [status, opened] : {std::pair{0, true}, {3, false}, {4, false}}) {
        SCOPED_TRACE(status);
        fs::create_directories(folder_ / "exits");
        {
            std::ofstream script(folder_ / "exits" / "xdg-open");
            // This script only exits and never writes to the pipe, so the result has to come
            // through the callback.
            script << "#!/bin/sh\nexit " << status << "\n";
        }
        fs::permissions(folder_ / "exits" / "xdg-open", fs::perms::owner_all);
        const ScopedVariable path("PATH", (folder_ / "exits").string() + ":" + path_);
        std::promise<bool> ended;
        // Starting succeeds in all three rows, even where the opener later fails. The return value
        // covers only the start, the callback the outcome.
        ASSERT_TRUE(WebUtil::open("https://manual.example/",
                                  [&ended](bool value) { ended.set_value(value); }));
        auto answer = ended.get_future();
        // The limit turns a callback that never comes into a failed test instead of an endless
        // wait.
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(answer.get(), opened);
    }
}

TEST_F(WebUtilOpen, AManualPageOpensItsAddress) {
    const ScopedVariable path("PATH", (folder_ / "bin").string() + ":" + path_);
    WebManuals::showFirstStep();
    // The call above returns nothing, so the recorded argument is the only evidence that the page
    // was opened.
    EXPECT_EQ(opened(), "1\n" + WebManuals::address(WebManuals::Page::FirstStep) + "\n");
}

class WebManualsAddress : public ::testing::Test {
protected:
    void SetUp() override { model::ResourceManager::resetForTesting(); }
    void TearDown() override {
        model::ResourceManager::resetForTesting();
        // The host is shared by the whole process; without this a later test would build its
        // addresses with the host set here.
        WebManuals::setRedirectHost(WebManuals::defaultRedirectHost());
    }
};

TEST_F(WebManualsAddress, HoldsItsSixFieldsInOrderThePageLast) {
    ASSERT_TRUE(WebManuals::setRedirectHost("help.example:8443"));
    model::ResourceManager::initialize(
        [](const char* key) { return std::string(key) == "IDS_URL_LANG" ? "de" : key; }, nullptr);
    // Ends in "&" so that the page field can follow directly. The slash inside that field is
    // written as %2F, because the page name is a value and not part of the path.
    const std::string fields =
        "https://help.example:8443/redirect?FNC=MQT&OSV=M&SFV=1.6.0&LNG=de&CTV=CO&";
    struct PageCase {
        WebManuals::Page page;
        const char* field;
    };
    for (const PageCase& c :
         {PageCase{WebManuals::Page::Instructions, "CTN=MQT%2FTop.html"},
          PageCase{WebManuals::Page::FirstStep, "CTN=MQT%2Fmqt-firststep.html"},
          PageCase{WebManuals::Page::LayoutPlugInHelpMain, "CTN=MQT%2Fmqt-glp-main.html"},
          PageCase{WebManuals::Page::LayoutPlugInHelpFrameSize,
                   "CTN=MQT%2Fmqt-glp-addsize.html"}}) {
        EXPECT_EQ(WebManuals::address(c.page), fields + c.field);
    }
}

TEST_F(WebManualsAddress, TheLanguageFieldCannotAddFieldsAndTheHostIsChecked) {
    // Before the tables are installed the key stands for its text.
    EXPECT_NE(WebManuals::address(WebManuals::Page::Instructions).find("&LNG=IDS_URL_LANG&"),
              std::string::npos);
    // The text tries to end its field and add a second CTN. Encoded, "&" becomes %26, "=" becomes
    // %3D and the space %20, so it stays one value.
    model::ResourceManager::initialize([](const char*) { return std::string("en&CTN=x y"); },
                                       nullptr);
    EXPECT_NE(WebManuals::address(WebManuals::Page::Instructions).find("&LNG=en%26CTN%3Dx%20y&"),
              std::string::npos);

    // A host may carry a port, as in the test above, but no path, user name, space or query. A
    // refused value changes nothing, so the default stays in force.
    for (const char* host : {"", "evil.example/path", "user@host", "a b", "h?x"}) {
        EXPECT_FALSE(WebManuals::setRedirectHost(host)) << host;
        EXPECT_EQ(WebManuals::redirectHost(), WebManuals::defaultRedirectHost());
    }
}

} // namespace
} // namespace qmk::common

// The HCS module loader: where it looks, what it loads, and what every
// forwarder answers without a module or without the function.
#include "cms/CWGlue.h"
#include "cms_Support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

using namespace cms_test;
using vrl::CWGlue;

namespace {

// The braces zero the remaining fields, so a test passes nothing but the interface version.
hcsInitInfo initInfo() {
    hcsInitInfo info{};
    info.version = kHcsInterfaceVersion;
    return info;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value removes the variable for the scope, which differs from setting it to an empty
    // string.
    ScopedEnv(const char* name, const char* value)
        : name_(name) {
        // The old value is copied into a string at once, because the text getenv returns may be
        // changed by the setenv or unsetenv that follows.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty optional means the variable did not exist before, so it is removed again and not
    // left behind as an empty string.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Held as a bare pointer, so the name passed in must outlive this object. The tests pass a
    // constant of CWGlue.
    const char* name_;
    std::optional<std::string> old_;
};

// The parent folders are made first, as copy_file does not create them. It throws if the target
// already exists, so each target has to be new.
void copyModuleTo(const std::filesystem::path& target) {
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(modulePath(), target);
}

} // namespace

TEST(CWGlue, AnswersUnavailableFromEveryForwarderWithoutAModule) {
    CWGlue glue("/nonexistent/ChromaweaveCMMC.bundle"); // a path: no search
    ASSERT_FALSE(glue.isLoaded());
    const hcsInitInfo info = initInfo();
    hcsProfileRef profile = nullptr;
    EXPECT_EQ(glue.HCSInitialize(&info), kHcsUnavailable);
    EXPECT_EQ(glue.HCSTerminate(), kHcsUnavailable);
    EXPECT_EQ(glue.HCSOpenProfile(nullptr, &profile, 1), kHcsUnavailable);
    EXPECT_EQ(glue.HCSMatchPixmap(nullptr, nullptr, nullptr, nullptr, 0), kHcsUnavailable);
    EXPECT_EQ(glue.HCSEnableHiddenAPI(0), kHcsUnavailable);
    EXPECT_EQ(glue.HCS_MatchColors(nullptr, nullptr, nullptr, nullptr, 1), kHcsUnavailable);
    EXPECT_EQ(glue.HCS_CheckColorimetricToDeviceColors(nullptr, nullptr, nullptr, 0, nullptr),
              kHcsUnavailable);
    EXPECT_EQ(profile, nullptr);
}

TEST(CWGlue, LeavesTheContextAndOutArgumentsUntouchedWhenUnavailable) {
    CWGlue glue("/nonexistent/ChromaweaveCMMC.bundle");
    const hcsInitInfo info = initInfo();
    int32_t value = 5;
    // The context is a pointer to a local integer, so the test can check both that the handle is
    // unchanged and that nothing was written through it.
    hcsContext context = &value;
    EXPECT_EQ(glue.HCS_Initialize(&info, nullptr, &context), kHcsUnavailable);
    EXPECT_EQ(context, &value);
    uint8_t marker = 0;
    hcsXform xform = &marker;
    EXPECT_EQ(glue.HCS_CreateColorMatchingXform(context, nullptr, nullptr, nullptr, &xform, nullptr,
                                                0, kHcsMatchOptions, 1),
              kHcsUnavailable);
    EXPECT_EQ(xform, &marker);
    EXPECT_EQ(value, 5);
}

TEST(CWGlue, LoadsAModuleOnceAndKeepsItWhenAnotherIsOffered) {
    CWGlue glue(modulePath().c_str());
    EXPECT_FALSE(glue.isLoaded()) << "a loader made with a path loads nothing by itself";
    ASSERT_TRUE(glue.loadBundle(modulePath().c_str())) << modulePath();
    EXPECT_TRUE(glue.isLoaded());
    // The refusal is due to the module already held and not to the probe itself, which the next
    // test loads without trouble.
    EXPECT_FALSE(glue.loadBundle(probePath().c_str()));

    // Still the full module: the probe has no HCSOpenProfile.
    const hcsProfileDescriptor d = fileDescriptor(kSRGB);
    hcsProfileRef profile = nullptr;
    // Opening a real profile proves which module answers: had the probe replaced the first one,
    // this would give kHcsUnavailable.
    ASSERT_EQ(glue.HCSOpenProfile(&d, &profile, kHcsOpenReadOnly), kHcsNoError);
    EXPECT_EQ(glue.HCSCloseProfile(profile), kHcsNoError);
}

// Functions are resolved one by one: a module with gaps still loads, and the gaps show only when a
// forwarder is called. The probe offers HCSInitialize but not HCSTerminate, so the last call here
// is answered as if there were no module.
TEST(CWGlue, ForwardsToAModuleThatLacksFunctionsOnlyThoseItHas) {
    CWGlue glue(probePath().c_str());
    ASSERT_TRUE(glue.loadBundle(probePath().c_str())) << probePath();
    const hcsInitInfo info = initInfo();
    EXPECT_EQ(glue.HCSInitialize(&info), kHcsNoError);
    hcsProfileRef profile = nullptr;
    EXPECT_EQ(glue.HCSOpenProfile(nullptr, &profile, 1), kHcsUnavailable);
    EXPECT_EQ(glue.HCSMatchPixmap(nullptr, nullptr, nullptr, nullptr, 0), kHcsUnavailable);
    EXPECT_EQ(glue.HCSTerminate(), kHcsUnavailable);
}

TEST(CWGlue, RefusesModulePathsThatAreRelativeOrDoNotLoad) {
    const std::string cwd = std::filesystem::current_path().string();
    // Moving into the module's own folder makes the bare name and the "./" form point at a file
    // that exists. Without this step both would fail merely as missing files, and the test would
    // say nothing about relative paths.
    ASSERT_EQ(chdir(moduleDir().c_str()), 0);
    struct Case {
        const char* path;
        const char* why;
    } cases[] = {
        {nullptr, "null"},
        {"", "empty"},
        {"ChromaweaveCMMC.bundle", "a bare name, searched by the dynamic loader"},
        {"./ChromaweaveCMMC.bundle", "relative to the current folder"},
        {"/nonexistent/ChromaweaveCMMC.bundle", "missing"},
        {kSRGB, "not a loadable module"},
    };
    // The checks are EXPECT and not ASSERT so that a failing case does not skip the return to the
    // old folder below, on which later tests in this process may depend.
    for (const Case& c : cases)
        EXPECT_EQ(CWGlue::createBundle(c.path), nullptr) << c.why;
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}

// Each block sets the folder variable for its own scope. A set variable decides alone: a relative
// folder gives an empty list and no fallback to the installed folder, which is used when the
// variable is absent.
TEST(CWGlue, LooksOnlyInTheFolderVariableOrTheInstalledLibraryFolder) {
    {
        ScopedEnv env(CWGlue::kModuleDirVariable, "/opt/cmm");
        EXPECT_EQ(CWGlue::defaultModulePaths(),
                  std::vector<std::string>{"/opt/cmm/ChromaweaveCMMC.bundle"});
    }
    {
        ScopedEnv env(CWGlue::kModuleDirVariable, "standins/cmm");
        EXPECT_TRUE(CWGlue::defaultModulePaths().empty()) << "a relative folder is not used";
    }
    {
        ScopedEnv env(CWGlue::kModuleDirVariable, nullptr);
        // The installed folder is worked out from the running program: /a/bin/test gives /a, and
        // then /a/lib/marquetta/ChromaweaveCMMC.bundle.
        const auto program = std::filesystem::read_symlink("/proc/self/exe");
        const auto expected =
            program.parent_path().parent_path() / "lib" / "marquetta" / "ChromaweaveCMMC.bundle";
        EXPECT_EQ(CWGlue::defaultModulePaths(), std::vector<std::string>{expected.string()});
    }
}

// The free functions share one module choice for the whole process, so the tests of this group run
// their bodies in a fresh process. An unsuccessful search does not use up the choice: a module can
// still be set explicitly afterwards.
TEST(HCSModuleSelection, FirstForwarderWithoutAModuleGivesUnavailableUntilOneIsSet) {
    CMS_IN_FRESH_PROCESS({
        const std::string empty = scratchDir("no-module");
        setenv(CWGlue::kModuleDirVariable, empty.c_str(), 1);
        const hcsInitInfo info = initInfo();
        CHILD_CHECK(HCSInitialize(&info) == kHcsUnavailable);
        // The search ran once; a module appearing later is not picked up.
        copyModuleTo(std::filesystem::path(empty) / CWGlue::kModuleName);
        CHILD_CHECK(HCSInitialize(&info) == kHcsUnavailable);
        CHILD_CHECK(HCSGSetHCCMSModule(modulePath().c_str()) == kHcsNoError);
        CHILD_CHECK(HCSInitialize(&info) == kHcsNoError);
        CHILD_CHECK(HCSTerminate() == kHcsNoError);
    });
}

// A refused null leaves the choice open, so the probe can still be set. The second module is valid
// and is refused only because one is in place. The last two calls tell the modules apart, since
// the probe initializes but cannot open a profile.
TEST(HCSModuleSelection, SetsTheModuleOnceAndKeepsTheFirst) {
    CMS_IN_FRESH_PROCESS({
        CHILD_CHECK(HCSGSetHCCMSModule(nullptr) == kHcsUnavailable);
        CHILD_CHECK(HCSGSetHCCMSModule(probePath().c_str()) == kHcsNoError);
        CHILD_CHECK(HCSGSetHCCMSModule(modulePath().c_str()) == kHcsUnavailable);
        // Still the probe, which has no HCSOpenProfile.
        hcsProfileRef profile = nullptr;
        CHILD_CHECK(HCSOpenProfile(nullptr, &profile, 1) == kHcsUnavailable);
        const hcsInitInfo info = initInfo();
        CHILD_CHECK(HCSInitialize(&info) == kHcsNoError);
    });
}

// The first forwarder call performs the search. Once that has found a module, setting one by hand
// comes too late, even when it is the same file.
TEST(HCSModuleSelection, FindsTheModuleThroughTheFolderVariable) {
    CMS_IN_FRESH_PROCESS({
        setenv(CWGlue::kModuleDirVariable, moduleDir().c_str(), 1);
        const hcsInitInfo info = initInfo();
        CHILD_CHECK(HCSInitialize(&info) == kHcsNoError);
        CHILD_CHECK(HCSGSetHCCMSModule(modulePath().c_str()) == kHcsUnavailable);
    });
}

// Real copies of the module lie in the current folder and under HOME, so finding neither is a
// result of the search rule. The installed library folder is still searched, so this test needs it
// to hold no module. At the end the same copy loads through its absolute path, which shows that
// the earlier refusals were about the form of the path.
TEST(HCSModuleSelection, NeverLoadsAModuleFromTheCurrentOrTheHomeFolder) {
    CMS_IN_FRESH_PROCESS({
        const std::filesystem::path dir = scratchDir("writable");
        copyModuleTo(dir / CWGlue::kModuleName);
        copyModuleTo(dir / "Library/ColorSync/CMMs" / CWGlue::kModuleName);
        CHILD_CHECK(chdir(dir.c_str()) == 0);
        setenv("HOME", dir.c_str(), 1);
        unsetenv(CWGlue::kModuleDirVariable);
        const hcsInitInfo info = initInfo();
        CHILD_CHECK(HCSInitialize(&info) == kHcsUnavailable);
        CHILD_CHECK(HCSGSetHCCMSModule("./ChromaweaveCMMC.bundle") == kHcsUnavailable);
        CHILD_CHECK(HCSGSetHCCMSModule("ChromaweaveCMMC.bundle") == kHcsUnavailable);
        CHILD_CHECK(HCSGSetHCCMSModule((dir / CWGlue::kModuleName).c_str()) == kHcsNoError);
        CHILD_CHECK(HCSInitialize(&info) == kHcsNoError);
    });
}

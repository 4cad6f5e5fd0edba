// Logging against a recording logger component: where the settings of each
// record come from (defaults, "admbase.plist", the variable) and when nothing
// is logged.
#include "dp/plugin/shared/Logging.h"

#include "Support.h"

#include <cstring>
#include <dlfcn.h>

namespace dpplugin::test {
namespace {

struct Taken {
    size_t count = 0;
    tagAPPLOGGER_INFO_t settings{};
    std::string message;
    std::string runtimeLevel;
};

class Logging : public ::testing::Test {
protected:
    void SetUp() override {
        resources_ = freshFolder();
        ::setenv("MQT_RESOURCE_DIR", resources_.c_str(), 1);
        ::unsetenv(kLoggingVariable);
        take(); // records of earlier tests
    }
    void TearDown() override { ::unsetenv(kLoggingVariable); }

    void writePlist(const std::string& logging) {
        writeFile(resources_ / kLoggingPlist, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
                                              "version=\"1.0\"><dict><key>logging</key><dict>" +
                                                  logging + "</dict></dict></plist>\n");
    }

    Taken take() {
        const std::string path = std::string(std::getenv("MQT_PLUGIN_DIR")) + "/" DP_APPLOGGER_FILE;
        void* probe = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        Taken taken;
        if (probe == nullptr)
            return taken; // not loaded yet: nothing was logged
        using Take = size_t (*)(tagAPPLOGGER_INFO_t*, char*, size_t, char*);
        auto function = reinterpret_cast<Take>(::dlsym(probe, "probeTake"));
        char message[512] = "";
        char runtime[64] = "";
        taken.count = function(&taken.settings, message, sizeof message, runtime);
        taken.message = message;
        taken.runtimeLevel = runtime;
        ::dlclose(probe);
        return taken;
    }

    static std::string dataFolder() {
        return std::string(std::getenv("XDG_DATA_HOME")) + "/marquetta";
    }

    std::filesystem::path resources_;
};

TEST_F(Logging, UsesTheDefaultsWithoutPlistOrVariable) {
    logging("Unit", 12, kLogError, 5, "failed %d times", 3);
    const Taken taken = take();
    ASSERT_EQ(taken.count, 1u);
    EXPECT_EQ(taken.message, "Unit|comlib|failed 3 times|5|e");
    EXPECT_EQ(std::string(taken.settings.path), dataFolder() + "/" + kDefaultLogFile);
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder()));
    EXPECT_STREQ(taken.settings.level, "e");
    const uint64_t maxSize = taken.settings.maxSize;
    const int32_t rotation = taken.settings.rotation;
    EXPECT_EQ(maxSize, 26214400u);
    EXPECT_EQ(rotation, 2);
    EXPECT_STREQ(taken.settings.appId, "");
    EXPECT_EQ(taken.runtimeLevel, "");
}

TEST_F(Logging, TakesThePlistsSettings) {
    writePlist("<key>level</key><string>d</string>");
    logging("Unit", 1, kLogDebug, 0, "x");
    Taken taken = take();
    ASSERT_EQ(taken.count, 1u);
    EXPECT_STREQ(taken.settings.level, "d");
    EXPECT_EQ(std::string(taken.settings.path), dataFolder() + "/" + kDefaultLogFile);

    const std::string other = (resources_ / "other.log").string();
    writePlist(
        "<key>AppId</key><string>app</string><key>path</key><string>" + other +
        "</string><key>maxsize</key><string>1000</string><key>rotation</key><string>4</string>"
        "<key>FieldSep</key><string>;</string><key>RecordSep</key><string>|</string>");
    logging("Unit", 1, kLogError, 0, "x");
    taken = take();
    ASSERT_EQ(taken.count, 1u);
    EXPECT_EQ(std::string(taken.settings.path), other);
    EXPECT_STREQ(taken.settings.appId, "app");
    const uint64_t maxSize = taken.settings.maxSize;
    const int32_t rotation = taken.settings.rotation;
    EXPECT_EQ(maxSize, 1000u);
    EXPECT_EQ(rotation, 4);
    EXPECT_STREQ(taken.settings.fieldSep, ";");
    EXPECT_STREQ(taken.settings.recordSep, "|");
}

TEST_F(Logging, APlistItRefusesTurnsLoggingOff) {
    for (const std::string& logging :
         {std::string("<key>path</key><string>relative/x.log</string>"),
          std::string(
              "<key>path</key><string>/abs/x.log</string><key>maxsize</key><string>big</string>"),
          std::string(
              "<key>FieldSep</key><string>;;;</string><key>path</key><string>/abs/x.log</string>"),
          std::string("<key>level</key><string>") + std::string(64, 'd') + "</string>"}) {
        SCOPED_TRACE(logging);
        writePlist(logging);
        ::logging("Unit", 1, kLogError, 0, "x");
        EXPECT_EQ(take().count, 0u);
    }
    writeFile(resources_ / kLoggingPlist, "<plist><dict><key>other</key><dict/></dict></plist>");
    logging("Unit", 1, kLogError, 0, "x");
    EXPECT_EQ(take().count, 0u);
    writeFile(resources_ / kLoggingPlist, "not a plist");
    logging("Unit", 1, kLogError, 0, "x");
    EXPECT_EQ(take().count, 0u);
}

TEST_F(Logging, TheVariableNamesLevelFileAndPrograms) {
    ::setenv(kLoggingVariable, "d,my.log,OtherApp", 1);
    logging("Unit", 1, kLogError, 0, "x");
    EXPECT_EQ(take().count, 0u); // this program is not OtherApp

    ::setenv(kLoggingVariable, "d,my.log,*", 1);
    logging("Unit", 1, kLogDebug, 0, "x");
    Taken taken = take();
    ASSERT_EQ(taken.count, 1u);
    EXPECT_EQ(std::string(taken.settings.path), dataFolder() + "/my.log");
    EXPECT_EQ(taken.runtimeLevel, "d");

    ::setenv(kLoggingVariable, "i,/elsewhere/x.log,otherapp,DP_PLUGIN_LOGGING_TESTS", 1);
    logging("Unit", 1, kLogInfo, 0, "x");
    taken = take();
    ASSERT_EQ(taken.count, 1u); // names compare without regard to case
    EXPECT_EQ(std::string(taken.settings.path), "/elsewhere/x.log");
    EXPECT_EQ(taken.runtimeLevel, "i");
}

} // namespace
} // namespace dpplugin::test

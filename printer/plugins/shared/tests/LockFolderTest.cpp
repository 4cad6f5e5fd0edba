// The plug-ins' locks lie in the application's private runtime folder,
// whichever root that folder comes from.
#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/NamedLock.h"

#include "qmk/common/PathUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace dpplugin::test {
namespace {

TEST(PlugInLockFolder, IsTheApplicationsRuntimeFolderWithTheRuntimeRootThereOrMissing) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* cache = std::getenv("XDG_CACHE_HOME");
    ASSERT_NE(runtime, nullptr);
    ASSERT_NE(cache, nullptr);
    const std::string saved = runtime;
    struct Case {
        std::string root;
        std::string folder;
    } cases[] = {
        {saved, saved + "/marquetta"},
        {saved + "/set-but-missing", std::string(cache) + "/marquetta/run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        ::setenv("XDG_RUNTIME_DIR", c.root.c_str(), 1);
        const std::string application = qmk::model::PathUtil::getRuntimeDirectory();
        char lock[1024];
        const bool named = admbase::create_standard_mutex_name("picott", lock, sizeof lock);
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
        EXPECT_EQ(application, c.folder);
        ASSERT_TRUE(named);
        EXPECT_EQ(std::string(lock).rfind(application + "/", 0), 0u) << lock;
    }
}

} // namespace
} // namespace dpplugin::test

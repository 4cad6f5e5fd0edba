// The shared library exports the framework's functions and records and
// keeps the image library and the colour glue inside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <string>

TEST(PixelforgeLibrary, ExportsTheIplFunctionsAndHidesWhatItLinks) {
    const char* build = std::getenv("MQT_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    const std::string path = std::string(build) + "/lib/marquetta/libPixelforge.so";
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const char* name :
         {"_ZN3ipl13iplInitializeEPPv", "_ZN3ipl12iplTerminateEPv",
          "_ZN3ipl17iplScenarioAppendEPvS0_RKNS_12IplOperationE", "_ZN3ipl16DRPTableFileNameE"})
        EXPECT_NE(dlsym(lib, name), nullptr) << name;
    for (const char* name : {"HCSInitialize", "HCSGSetHCCMSModule", "sspl_init"})
        EXPECT_EQ(dlsym(lib, name), nullptr) << name;
    dlclose(lib);
}

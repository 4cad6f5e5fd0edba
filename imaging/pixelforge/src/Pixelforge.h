// The library object behind the handle of iplInitialize: sets up the
// colour-matching module and answers the profile services.
#pragma once

#include "ipl/IplDataStore.h"
#include "ipl/IplTypes.h"

#include <string>
#include <vector>

namespace ipl {

class Pixelforge {
public:
    // The colour-matching module's file name.
    static constexpr const char* kModuleName = "ChromaweaveCMMC.bundle";
    // Names the module's folder instead of the library's own folder (an
    // absolute path; tests point it at the build tree).
    static constexpr const char* kModuleDirVariable = "MQT_CMM_DIR";
    // The system's profile folder.
    static constexpr const char* kSystemProfileFolder = "/usr/share/color/icc/";

    Pixelforge() = default;
    // Ends the use of the colour module when this object started it.
    ~Pixelforge();
    Pixelforge(const Pixelforge&) = delete;
    Pixelforge& operator=(const Pixelforge&) = delete;

    // Loads and starts the colour module; 15 when it cannot be found, is
    // already set in this process, or does not start.
    int32_t initialize();

    int32_t getSystemProfilePath(std::string* path);
    // The user's profile folder ($XDG_DATA_HOME/icc/) when it exists, else
    // empty; always 0.
    static int32_t getUserProfilePath(std::string* path);
    int32_t enumSystemProfilePaths(std::vector<std::string>* paths);
    int32_t enumProfilePaths(const std::string& folder, std::vector<std::string>* paths);
    int32_t getProfileInfo(const IplColorProfile& profile, IplProfileInfo* info);
    int32_t getProfileInfo(const std::string& path, IplProfileInfo* info);

    // The depth engine handle registered under id, or null.
    void* getHandleDrp(int32_t id) const;

    // Where the module is looked for.
    static std::string modulePath();

private:
    int32_t profileInfo(const void* descriptor, IplProfileInfo* info);

    std::string systemProfilePath_;
    bool started_ = false;
};

} // namespace ipl

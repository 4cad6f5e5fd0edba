// A logger component for the logging tests: alWrite keeps every record it is
// handed, with a copy of its settings, for the test to read back.
#include "dp/AppLoggerInterface.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Kept {
    tagAPPLOGGER_INFO_t settings;
    std::string runtimeLevel;
    std::string unit;
    std::string module;
    uint32_t code;
    int level;
    std::string message;
};

std::mutex mutex;
std::vector<Kept> kept;

} // namespace

extern "C" {

__attribute__((visibility("default"))) int alWrite(const char* unit, int,
                                                   const tagAPPLOGGER_INFO_t* settings,
                                                   const char* module, const char*, uint32_t code,
                                                   int level, const char* message) {
    Kept record{};
    std::memcpy(&record.settings, settings, sizeof *settings);
    char runtime[64] = "";
    if (AppLoggerRuntimeLevelFunction function = settings->runtimeLevel; function != nullptr)
        function(runtime, sizeof runtime);
    record.runtimeLevel = runtime;
    record.unit = unit;
    record.module = module;
    record.code = code;
    record.level = level;
    record.message = message;
    std::lock_guard guard(mutex);
    kept.push_back(std::move(record));
    return 0;
}

// The records kept since the last call, as the test reads them.
__attribute__((visibility("default"))) size_t
probeTake(tagAPPLOGGER_INFO_t* settings, char* message, size_t size, char* runtimeLevel) {
    std::lock_guard guard(mutex);
    const size_t count = kept.size();
    if (count > 0) {
        std::memcpy(settings, &kept.back().settings, sizeof *settings);
        std::snprintf(message, size, "%s|%s|%s|%u|%c", kept.back().unit.c_str(),
                      kept.back().module.c_str(), kept.back().message.c_str(), kept.back().code,
                      kept.back().level);
        std::snprintf(runtimeLevel, 64, "%s", kept.back().runtimeLevel.c_str());
    }
    kept.clear();
    return count;
}

} // extern "C"

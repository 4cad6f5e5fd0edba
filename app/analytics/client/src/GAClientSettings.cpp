/*
 * Builds the analytics settings from up to two string-table files. The installed file is read
 * first and the user's second, so a key in the user's file replaces the installed value and a key
 * it lacks leaves that value alone. The found flag is set as soon as one of the two is a regular
 * file, even if it names none of the keys.
 */
#include "qmk/analyticsclient/GAClientSettings.h"

#include "qmk/base/StringTable.h"
#include "qmk/common/ApplicationDataPath.h"

#include <filesystem>

namespace qmk::common {

namespace {

void readInto(GAClientSettings& settings, const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing,
    // and the settings stay as they were.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        return;
    }
    settings.found = true;
    const base::StringTable table = base::StringTable::readFile(path);
    const std::pair<const char*, std::string*> fields[] = {
        {GAClientSettings::kMeasurementIdKey, &settings.measurementId},
        {GAClientSettings::kApiSecretKey, &settings.apiSecret},
        {GAClientSettings::kConfigurationServerKey, &settings.configurationServer},
    };
    for (const auto& [key, field] : fields) {
        if (const std::string* text = table.find(key)) {
            *field = *text;
        }
    }
}

} // namespace

GAClientSettings GAClientSettings::load(const std::string& installedFile,
                                        const std::string& userFile) {
    GAClientSettings settings;
    readInto(settings, installedFile);
    readInto(settings, userFile);
    return settings;
}

GAClientSettings GAClientSettings::loadInstalled() {
    const std::string resources = ApplicationDataPath::getXMLResourceDirPath();
    const std::string preferences = ApplicationDataPath::getPreferencesFolderPath();
    // An empty folder stays an empty path, which readInto skips; joining it anyway would look
    // under the root of the file system.
    return load(resources.empty() ? std::string() : resources + "/QZMQTAPP/" + kFileName,
                preferences.empty() ? std::string() : preferences + "/" + kFileName);
}

} // namespace qmk::common

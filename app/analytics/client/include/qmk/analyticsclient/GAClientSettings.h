// The analytics settings of the application: the measurement identifier and
// API secret of its tracker and the base address of the maker's
// configuration server. They come from the file "analytics.settings" that is
// installed in <resources>/QZMQTAPP/, each key overridable by the same file
// in the user's preferences folder. The file is a table of lines
//
//     "MeasurementId" = "G-XXXXXXXXXX";
//
// read by the string-table reader. The API secret is never logged.
#pragma once

#include <string>

namespace qmk::common {

class GAClientSettings {
public:
    static constexpr char kFileName[] = "analytics.settings";
    static constexpr char kMeasurementIdKey[] = "MeasurementId";
    static constexpr char kApiSecretKey[] = "ApiSecret";
    static constexpr char kConfigurationServerKey[] = "ConfigurationServer";

    // The installed file, then the user's: a key the user's file holds wins.
    // Missing files are no error; no key then has a value.
    static GAClientSettings load(const std::string& installedFile, const std::string& userFile);
    // load() of <resources>/QZMQTAPP/analytics.settings and
    // <preferences>/analytics.settings, as the installed platform services
    // name the folders.
    static GAClientSettings loadInstalled();

    std::string measurementId;
    std::string apiSecret;
    // The configuration server's base address (https://host); the file's
    // path is added to it.
    std::string configurationServer;
    // Whether either file was read.
    bool found = false;
};

} // namespace qmk::common

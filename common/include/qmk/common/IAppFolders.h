// Where the application's folders are at run time.
#pragma once

#include <string>

namespace qmk::common {

class IAppFolders {
public:
    virtual ~IAppFolders() = default;
    // The folder of the XML resource files that ship with the application
    // (frame sizes, image splits, sample print tables); empty when unknown.
    virtual std::string resourceFolder() const = 0;
    // The user's cache folder (it may not exist yet); empty when unknown.
    virtual std::string cacheFolder() const = 0;
    // The user's runtime folder for sockets and locks (it may not exist
    // yet); empty when the platform names none, then the cache folder serves.
    virtual std::string runtimeFolder() const = 0;
    // The application's own folder of user data, which the printer library
    // shares for its registered printers (it may not exist yet); empty when
    // unknown.
    virtual std::string dataFolder() const = 0;
    // The application's own folder of preference stores (it may not exist
    // yet); empty when unknown.
    virtual std::string preferencesFolder() const = 0;
};

} // namespace qmk::common

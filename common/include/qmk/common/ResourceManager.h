// The core's only way to a localised text: a string key ("IDS_…") looked up
// through the two functions the user interface installs at start-up. Until
// it has, and for a form whose function is missing, a key stands for its
// own text.
//
// Main thread only: the functions are installed once during start-up,
// before any other thread asks.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qmk::model {

class ResourceManager {
public:
    // The text of a key.
    using StringFunction = std::function<std::string(const char* key)>;
    // The text of a key with the parameters put in its positional
    // placeholders ("%1$@", "%2$@", … in the order of the parameters).
    using StringWithParametersFunction =
        std::function<std::string(const char* key, const std::vector<std::string>& parameters)>;

    // Installs both functions (either may be empty).
    static void initialize(StringFunction string, StringWithParametersFunction withParameters);

    // The installed text of the key, else the key. A null key gives "".
    static std::string getString(const char* key);
    static std::string getString(const std::string& key);
    // With parameters: the installed parameter form's text, else the key.
    // An empty list asks the plain form.
    static std::string getString(const char* key, const std::vector<std::string>& parameters);
    static std::string getString(const std::string& key,
                                 const std::vector<std::string>& parameters);

    // The name of the environment's unit ("IDS_ANY_MM" for millimetres, else
    // "IDS_ANY_INCHES"), looked up once and kept, also when it was looked up
    // before the functions were installed.
    static std::string getUnitString();
    // The name of the unit asked for; nothing kept.
    static std::string getUnitString(bool metric);

    // Forgets the functions and the kept unit name. Tests only.
    static void resetForTesting();
};

} // namespace qmk::model

// Reading a printer identity file.
#include "discovery/Identity.h"

#include <cstdlib>
#include <fstream>

namespace discovery {

// Turns an identity file into a map and builds the path of the tests' own one, relative to the
// working folder when MQT_SOURCE_DIR is unset. A single bad line rejects the whole file.
std::optional<std::map<std::string, std::string>> readIdentity(const std::string& path,
                                                               std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Done before the blank check, so an empty line ending in CRLF is skipped too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            *error = path + ":" + std::to_string(number) + ": no \"=\"";
            return std::nullopt;
        }
        // Splits at the first "=": "a=b=c" stores "b=c" under "a". A repeated key keeps its last
        // value.
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::string testIdentityPath() {
    const char* source = std::getenv("MQT_SOURCE_DIR");
    return std::string(source ? source : ".") +
           "/standins/printer-emulator/profiles/lx-k1/identity.txt";
}

} // namespace discovery

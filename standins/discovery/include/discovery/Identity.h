// The key=value identity of an emulated printer (a profile's identity.txt):
// what its SNMP agent and its DNS-SD services show.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace discovery {

// Reads key=value lines ("#" starts a comment line, blank lines are skipped);
// empty with a message when the file cannot be read or a line has no "=".
std::optional<std::map<std::string, std::string>> readIdentity(const std::string& path,
                                                               std::string* error);

// The printer the fixtures serve: the emulator's cut-sheet profile,
// $MQT_SOURCE_DIR/standins/printer-emulator/profiles/lx-k1/identity.txt.
std::string testIdentityPath();

} // namespace discovery

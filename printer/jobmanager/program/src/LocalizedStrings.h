// The manager's texts, from its string tables in
// <resources>/QZMQTPJM/strings/<language>.strings, by the foundation's rules
// (qmk/base/StringTable.h: "KEY" = "text"; lines with \" \\ \n \t escapes,
// the language of LC_ALL, LC_MESSAGES or LANG, pt_BR then pt then en). The
// resources are the installed application folders' (MQT_RESOURCE_DIR, else
// share/marquetta beside the program's bin folder). A key the table lacks
// shows the key itself.
#pragma once

#include <string>

std::string localizedString(const std::string& key);
// The text of the key with "%@" (or "%1$@") replaced by the argument.
std::string localizedFormat(const std::string& key, const std::string& argument);

// The manager's texts, from its string tables ("KEY" = "text"; lines, as the
// printer library's tables) in <resources>/QZMQTPJM/strings/<language>.strings:
// the language of LC_ALL, LC_MESSAGES or LANG, then English. The resources
// are $MQT_RESOURCE_DIR, else share/marquetta beside the program's bin
// folder. A key without a text shows the key itself.
#pragma once

#include <string>

std::string localizedString(const std::string& key);
// The text of the key with "%@" (or "%1$@") replaced by the argument.
std::string localizedFormat(const std::string& key, const std::string& argument);

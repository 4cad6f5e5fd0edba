// The manager's one argument: the spool folder it empties and watches.
#pragma once

#include <optional>
#include <string>

namespace dp {

// "~" and "~/…" become the home folder ($HOME, else the user's entry),
// "~name/…" that user's home folder; anything else, or a name without a
// user, stays as it is.
std::string expandTilde(const std::string& path);

// The spool folder the arguments name: exactly one argument which, with its
// tilde expanded and trailing "/" dropped, is this user's spool folder
// (SendJobList::spoolFolderPath()). Nothing for any other count or folder:
// start-up deletes the folder it is given, so no other is ever taken.
std::optional<std::string> spoolFolderArgument(int argc, const char* const* argv);

} // namespace dp

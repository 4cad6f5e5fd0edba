// The test programs' main removes the scratch folders of each test that
// passed (TestMain.cpp).
#pragma once

#include <filesystem>
#include <string>

namespace mqt_test {

// Removes `<root>/<suite>.<test>.<process>` and every folder named by it
// with a suffix of its own (`….<process>.images`), and the levels a
// parameterized suite's name adds once they are empty; another process's
// folders of the same test stay.
void removeScratchFolders(const std::filesystem::path& root, const std::string& suite,
                          const std::string& test, long process);

} // namespace mqt_test

// Feeds arbitrary bytes as the registered-printer store's "EntryPrinter.xml"
// in an entry printer folder of the run's own. Whatever the file holds, the
// loaded printers each have a folder of their own directly inside the entry
// printer folder, all their paths lie inside it, removing one printer leaves
// the others' files alone, and a saved list reads back the same. A broken
// oracle aborts; so do a crash, a leak or a hang.
#include "dp/printer_entry/EntryFileManager.h"
#include "dp/utility/Path.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using dp::printer_entry::EntryFileManager;
using dp::printer_entry::EntryFilePrinterData;

// Ends the process, so code after a failed check does not run and the callers need no return. The
// fuzzer records the current input when it sees the abort.
void storeFail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "store oracle: %s [%s]\n", what, detail.c_str());
    std::abort();
}

// Requires a slash right after the folder and at least one character after that. With folder
// "/s/1", "/s/1/a" passes, while "/s/12/a" fails on the character 2 and "/s/1/" fails on its
// length.
bool inside(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

void checkPaths(const EntryFilePrinterData& printer, const std::string& store) {
    const std::string root = printer.filesRootDirectory();
    // The folder name must be the entry id in decimal, so distinct ids mean distinct folders. The
    // parent comparison expects a store path without a trailing slash, since a path with one
    // compares unequal.
    if (fs::path(root).parent_path() != fs::path(store) ||
        fs::path(root).filename() != std::to_string(printer.entryId())) {
        storeFail("printer folder not directly in the store", root);
    }
    for (const std::string& path :
         {printer.popHeaderFilePath(), printer.mediaFilesDirectory(),
          printer.printCapabilityFilePath(), printer.printStatusFilePath(),
          printer.customRollPaperFilePath(), printer.mediaInfoFilePath()}) {
        if (!inside(path, root)) {
            storeFail("path outside the printer folder", path);
        }
    }
}

// Compares the entry id and eight printer fields; a member that is not listed here can change in a
// save without being noticed.
bool samePrinter(const EntryFilePrinterData& a, const EntryFilePrinterData& b) {
    const auto x = a.printerInfo();
    const auto y = b.printerInfo();
    return a.entryId() == b.entryId() && x.deviceName() == y.deviceName() &&
           x.printerName() == y.printerName() && x.serialNo() == y.serialNo() &&
           x.portName() == y.portName() && x.portType() == y.portType() &&
           x.locationId() == y.locationId() && x.nicIndex() == y.nicIndex() &&
           x.deviceIds() == y.deviceIds();
}

} // namespace

// Runs once before the first input, so the data folder is redirected before the store path is
// first asked for.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string data = qmk::fuzz::scratchFolder() + "/data";
    fs::create_directories(data);
    // The last argument replaces a value already set in the environment; the store deleted for
    // each input must not be the user's own.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string store = dp::utility::Path::GetEntryPrinterDirectory();
    std::error_code ignored;
    // Removes what the previous input left behind, so that a finding can be reproduced from its
    // input alone.
    fs::remove_all(store, ignored);
    fs::create_directories(store);
    {
        // The inner scope closes the stream and flushes it before the manager reads the file.
        // Binary mode keeps the input bytes as they are.
        std::ofstream out(fs::path(store) / dp::printer_entry::EntryPrinterFileName,
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    EntryFileManager manager;
    std::set<unsigned int> ids;
    for (const EntryFilePrinterData& printer : manager.printers()) {
        checkPaths(printer, store);
        if (!ids.insert(printer.entryId()).second) {
            storeFail("two printers share a folder", printer.filesRootDirectory());
        }
    }

    if (manager.save() != 0) {
        storeFail("the loaded list cannot be saved", store);
    }
    const EntryFileManager reloaded;
    // Equal counts must be established first, because the loop below uses the same index in both
    // lists.
    if (reloaded.count() != manager.count()) {
        storeFail("the saved list reads back another count", std::to_string(reloaded.count()));
    }
    for (unsigned int i = 0; i < manager.count(); ++i) {
        if (!samePrinter(manager.getPrinter(i), reloaded.getPrinter(i))) {
            storeFail("a saved printer reads back changed", std::to_string(i));
        }
    }

    // Removing the first printer leaves every other printer's files.
    if (manager.count() > 1) {
        // Gives each printer a status file as a marker. The directory has to be made first, since
        // opening a stream does not create it.
        for (const EntryFilePrinterData& printer : manager.printers()) {
            fs::create_directories(printer.printStatusDirectory());
            std::ofstream(printer.printStatusFilePath()) << printer.entryId();
        }
        if (manager.remove(0) != 0) {
            storeFail("a printer cannot be removed", store);
        }
        // Asks for the list again after the removal, so it holds the remaining printers: of three,
        // the two whose markers must still exist.
        for (const EntryFilePrinterData& printer : manager.printers()) {
            if (!fs::exists(printer.printStatusFilePath())) {
                storeFail("removing a printer took another's files", printer.filesRootDirectory());
            }
        }
    }
    return 0;
}

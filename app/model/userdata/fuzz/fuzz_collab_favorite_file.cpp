// Feeds arbitrary bytes as the collaborating application's "MQTSettings.xml":
// read into its record and into a favourite record. A refused file is fine;
// a crash, a sanitizer report, a connection read into an unknown port type,
// or an accepted favourite without a name, printer, media type, or with a
// colour mode or matching method out of range is a finding.
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/userdata/CollabFavoriteFile.h"
#include "qmk/userdata/FavoriteSerializer.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace qmk;
using namespace qmk::model;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = qmk::fuzz::writeScratch("MQTSettings.xml", data, size);
    favorite::CollabFavoriteInfoData collab;
    if (CollabFavoriteFile::loadFromCollabFavoriteInfoFile(path, collab) == MQTResult::Success &&
        (collab.portType < -1 || collab.portType > 2)) {
        std::abort();
    }
    favorite::FavoriteInfoData record;
    if (FavoriteSerializer::loadFromRelationFile(path, record) != MQTResult::Success) {
        return 0;
    }
    const auto& printer = record.printerInfo;
    const auto& color = record.colorManagement;
    if (record.name.empty() || printer.name.empty() || printer.portType < 0 ||
        printer.portType > 2 ||
        (printer.portType == 2 ? printer.serialNo.empty() : printer.portName.empty()) ||
        record.printSetting.currentMediaType.id.empty() || color.currentColorMode.id < 0 ||
        color.currentColorMode.id > 3 || color.currentMatchingMethod.id < 0 ||
        color.currentMatchingMethod.id > 1) {
        std::abort();
    }
    return 0;
}

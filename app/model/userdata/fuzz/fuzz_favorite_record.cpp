// Feeds arbitrary bytes as a favourite's or a print entry's settings file:
// read through the application's file reader and the record schema, and,
// when the layout accepts it, applied to a started layout; what was read is
// written again and must read back. A refused record is fine; a crash, a
// leak, a hang, an overflow, a huge allocation or a record that does not
// read back is a finding.
#include "LayoutFixture.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/userdata/FavoriteFile.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace qmk;
using namespace qmk::model;
using favorite::FavoriteInfoData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = qmk::fuzz::writeScratch("Favorite_fuzz.xml", data, size);
    const std::string again = qmk::fuzz::scratchFolder() + "/Favorite_again.xml";
    for (const bool history : {false, true}) {
        print_history::PrintHistoryInfoData record;
        const MQTResult read = history ? FavoriteFile::loadFromPrintHistoryInfoFile(path, record)
                                       : FavoriteFile::loadFromFavoriteInfoFile(path, record);
        if (read != MQTResult::Success) {
            continue;
        }
        (void)record.isValid();
        Fixture f;
        if (f.layout->canDeserializeFavorite(record)) {
            f.layout->preDeserializeFavorite();
            (void)f.layout->deserializeFavorite(record, nullptr);
            f.layout->postDeserializeFavorite();
            // Touch what the record placed: every slot's margins.
            for (const auto& page : f.info()->getLayoutPages()) {
                for (const auto& slot : page->getImageSlots()) {
                    (void)slot->getRect_100mm();
                }
            }
        }
        print_history::PrintHistoryInfoData back;
        if (history
                ? FavoriteFile::saveToPrintHistoryInfoFile(again, record) != MQTResult::Success ||
                      FavoriteFile::loadFromPrintHistoryInfoFile(again, back) != MQTResult::Success
                : FavoriteFile::saveToFavoriteInfoFile(again, record) != MQTResult::Success ||
                      FavoriteFile::loadFromFavoriteInfoFile(again, back) != MQTResult::Success) {
            std::abort();
        }
        if (back.printHistory.printTime != record.printHistory.printTime ||
            back.layout.currentLayoutInfo.pages.size() !=
                record.layout.currentLayoutInfo.pages.size()) {
            std::abort();
        }
    }
    return 0;
}

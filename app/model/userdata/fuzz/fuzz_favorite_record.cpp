// Feeds arbitrary bytes as a favourite or print-history record file: read
// through the application's file reader and the record schema, and, when the
// layout accepts it, applied to a started layout. A refused record is fine;
// a crash, a leak, a hang, an overflow or a huge allocation is a finding.
#include "FavoriteInfoSchema.h"

#include "LayoutFixture.h"
#include "qmk/common/XmlLoader.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

using namespace qmk::model;
using favorite::FavoriteInfoData;
using favorite::FavoriteInfoSchema;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = qmk::fuzz::writeScratch("Favorite_fuzz.xml", data, size);
    const auto document = qmk::common::XmlLoader::loadFile(path);
    for (const char* root :
         {FavoriteInfoSchema::kFavoriteRootName, FavoriteInfoSchema::kPrintHistoryRootName}) {
        FavoriteInfoData record;
        if (!FavoriteInfoSchema::fromDocument(document, record, root)) {
            continue;
        }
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
        (void)FavoriteInfoSchema::toDocument(record, root);
    }
    return 0;
}

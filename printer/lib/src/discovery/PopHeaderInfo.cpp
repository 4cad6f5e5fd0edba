// The pop header's paper entries, from the media plug-in's record.
#include "dp/discovery/PopHeaderInfo.h"

#include "discovery/RecordText.h"
#include "dp/media/MediaRecords.h"

namespace dp::discovery {

PaperInfo::PaperInfo(const paperData& paper)
    : paperType_(textOf(paper.id))
    , visible_(paper.visible != 0)
    , checksum_(paper.checksum) {}

PopHeaderInfo::PopHeaderInfo(const popHeader& header) {
    appendInfos(paperInfos, header.papers, header.paperCount);
}

} // namespace dp::discovery

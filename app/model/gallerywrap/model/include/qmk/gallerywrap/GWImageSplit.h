// The image splits a gallery wrap offers, read once at start-up from the
// shipped "ImageSplit.xml", and the chosen one (the first by default).
#pragma once

#include "qmk/gallerywrap/GWImageSplitBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
}

class GWImageSplit : public GWImageSplitBase {
public:
    static std::shared_ptr<GWImageSplit> create();

    // Reads the shipped splits into the program-wide list the first
    // initializeAtStartup takes: 0, or 27 (start-up stops).
    static MQTResult loadFromPresetImageSplitListFile();
    // Forgets the program-wide splits. Tests only.
    static void resetPresetImageSplitsForTesting();

    void initializeAtStartup();
    void setDefault();
    void deserializeToDefault() { setDefault(); }
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data) const;
    // The first split of the favourite's kind; else the first split and false.
    bool deserializeFavorite(const favorite::FavoriteInfoData& data);
};

} // namespace qmk::model

// An application image's pixels as its PNG decodes, kept beside the PNG
// ("tone_map_N.png" has "tone_map_N.pixels"), so that a lookup reads them
// without decoding. The build writes one for each PNG it draws; a lookup
// takes it only while its PNG has the length it was written from, and reads
// the PNG otherwise. Written and read on one machine (its byte order).
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace qmk::platform {

class DecodedImageFile {
public:
    // The decoded form's file of a PNG: ".png" replaced by ".pixels".
    static QString pathFor(const QString& png);
    // Writes the PNG's decoded form; false, writing nothing, when the PNG
    // does not read or its image has what the form does not keep (a colour
    // space, texts).
    static bool write(const QString& png);
    // The PNG's image from its decoded form; nothing when there is no form,
    // it does not read, or it was written from a PNG of another length.
    static std::optional<QImage> read(const QString& png);
    // The PNG's image: from its decoded form when that reads, else decoded.
    static QImage image(const QString& png);
};

} // namespace qmk::platform

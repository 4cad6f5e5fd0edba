// Writes frames of the same size as one looping GIF89a animation (Qt reads
// GIFs but writes none). Pixels whose alpha is below half are transparent;
// the others take the nearest of fifteen grey levels, so the frames should
// be drawn in greys.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace qmk::iconmaker {

// `delay` is each frame's time in hundredths of a second. False (with
// nothing written) for no frames, frames of different sizes or an unwritable
// file.
bool writeAnimatedGif(const QString& path, const std::vector<QImage>& frames, int delay);

} // namespace qmk::iconmaker

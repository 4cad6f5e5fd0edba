// Draws the skinned controls' artwork into the images folder: the push,
// print and tab button slices, check boxes, round check boxes and radio
// buttons, the pop-up slices, the slider knobs, the scroll-bar knob pieces,
// the section and close-bar arrows and the image that stands for an unusable
// photograph, each under the name the controls look up and for every draw
// state letter it has.
#pragma once

#include <QString>

namespace qmk::iconmaker {

// False when an image cannot be written.
bool writeSkinArtwork(const QString& folder);

} // namespace qmk::iconmaker

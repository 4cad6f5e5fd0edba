// The one lookup of the application's named images: the files of
// <resources>/QZMQTAPP/images/, found by name. A name without an extension
// is the PNG of that name ("p_roll_right_N" is "p_roll_right_N.png"); a name
// with one ("Animation.gif") is that file. A PNG is read from its decoded
// form when the build left one beside it (DecodedImageFile). Every window,
// view and icon of the program loads its pictures through here. Main thread
// only (Qt's images).
#pragma once

#include <QImage>
#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

namespace qmk::platform {

class ApplicationImages {
public:
    // The images folder; empty while the resource folder is unknown.
    static std::string folder();
    // The image's file; empty when there is no such image.
    static QString path(const std::string& name);
    // The image; a null image when there is none. An image read ahead is
    // taken by its name's first lookup; later lookups read the file again.
    static QImage image(const std::string& name);
    // The image of the name from that file: the one read ahead from it,
    // taken (the next lookup reads the file), else the file read now.
    static QImage imageFrom(const std::string& name, const QString& file);
    // Reads the images now for their first lookups to take, so that their
    // reading can fill a wait of the start (the font configuration's load).
    static void readAhead(std::initializer_list<std::string> names);
    static void readAhead(const std::vector<std::string>& names);
    // The names whose lookups read their file since the last call, each once
    // in the order of its first: what a start's reading ahead left to its
    // views.
    static std::vector<std::string> takeNamesReadByLookups();
};

} // namespace qmk::platform

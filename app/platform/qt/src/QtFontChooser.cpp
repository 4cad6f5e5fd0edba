// Fonts by family or by exact face name, looked up in fontconfig so that Qt's
// silent substitution never stands in for a face that is not there.
#include "qmk/platform/qt/QtFontChooser.h"

#include "qmk/platform/qt/FontConfigurationLoad.h"

#include <QFontDatabase>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qmk::platform {
namespace {

struct FaceName {
    QString family;
    QString style;
};

// The family and style of the first installed face whose `property` is name.
std::optional<FaceName> installedFace(const char* property, const std::string& name) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                    &FcPatternDestroy);
    if (!pattern || !FcPatternAddString(pattern.get(), property,
                                        reinterpret_cast<const FcChar8*>(name.c_str()))) {
        return std::nullopt;
    }
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, nullptr), &FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), &FcFontSetDestroy);
    if (!fonts || fonts->nfont == 0) {
        return std::nullopt;
    }
    FcChar8* family = nullptr;
    FcChar8* style = nullptr;
    if (FcPatternGetString(fonts->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch) {
        return std::nullopt;
    }
    FaceName face;
    face.family = QString::fromUtf8(reinterpret_cast<const char*>(family));
    if (FcPatternGetString(fonts->fonts[0], FC_STYLE, 0, &style) == FcResultMatch) {
        face.style = QString::fromUtf8(reinterpret_cast<const char*>(style));
    }
    return face;
}

} // namespace

QFont pointsFont(const QFont& font) {
    const double points = font.pointSizeF();
    if (points <= 0) {
        return font;
    }
    // The toolkit's own rounding of points to pixels at 72 dots an inch: to
    // hundredths, then to whole pixels.
    QFont sized(font);
    sized.setPixelSize(std::max(1, qRound(std::floor(points * 100.0 + 0.5) / 100.0)));
    return sized;
}

std::string sansSerifFamily() {
    awaitFontConfiguration();
    std::string family = "sans-serif";
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (pattern == nullptr) {
        return family;
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* name = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
        family = reinterpret_cast<const char*>(name);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

void prepareFontDatabase() {
    // The database alone: a line laid out here would set up a face that
    // only this thread uses, on a processor the threads laying out the
    // start's first lines want.
    static_cast<void>(QFontDatabase::families());
}

std::optional<QFont> chooseFont(const std::string& name, double size, bool isFamily, bool bold,
                                bool italic) {
    awaitFontConfiguration();
    if (isFamily) {
        QFont font(QString::fromStdString(name));
        font.setPointSizeF(size);
        font.setBold(bold);
        font.setItalic(italic);
        return font;
    }
    if (name.empty()) {
        return std::nullopt;
    }
    std::optional<FaceName> face = installedFace(FC_POSTSCRIPT_NAME, name);
    if (!face) {
        face = installedFace(FC_FULLNAME, name);
    }
    if (!face) {
        return std::nullopt;
    }
    QFont font = QFontDatabase::font(face->family, face->style, 12);
    font.setPointSizeF(size);
    return font;
}

} // namespace qmk::platform

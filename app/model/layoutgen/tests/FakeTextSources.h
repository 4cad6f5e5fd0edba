// Fixed print settings and images for the text tests.
#pragma once

#include "qmk/layoutgen/IPrintSettingInfoReader.h"
#include "qmk/layoutgen/ImagePhotoInfo.h"

#include <map>

namespace qmk::model::testing {

// The defaults describe a colour print with a profile and a named quality. Tests change the plain
// fields to reach other branches; the getters that return literals stay fixed.
struct FakePrintSettings : IPrintSettingInfoReader {
    std::string printer = "Tenzo P1 USB:";
    std::string media = "Glossy";
    bool quality = true;
    int qualityId = 2;
    std::string qualityName = "Fine";
    // With custom and finest both false the quality text is qualityName; setting either one makes
    // the creator go by qualityId.
    bool custom = false;
    bool finest = false;
    bool color = true;
    // The profile text appears while usesProfile and profile are true and profileAuto is false.
    // Clearing usesProfile switches to the colour mode name "Vivid".
    bool usesProfile = true;
    bool profile = true;
    bool profileAuto = false;
    std::string profileText = "Glossy profile";
    // Index 0 selects the first matching method key; values outside 0 to 3 exercise the range
    // check.
    int matching = 0;
    bool matchingEnabled = true;
    // Any value but 4 gives the tone name "Cool"; 4 gives the point 10, -4. Both need color to be
    // false.
    int toneId = 1;

    std::string printerUniqueName() const override { return printer; }
    std::string mediaName() const override { return media; }
    bool hasPrintQuality() const override { return quality; }
    int printQualityId() const override { return qualityId; }
    std::string printQualityName() const override { return qualityName; }
    bool useCustomPrintQuality() const override { return custom; }
    bool useFinestQuality() const override { return finest; }
    int brightness() const override { return 5; }
    // Negative, so a text built from it also shows how the sign is carried over.
    int contrast() const override { return -3; }
    int colorBalanceC() const override { return 1; }
    int colorBalanceM() const override { return 2; }
    int colorBalanceY() const override { return 3; }
    int highlight() const override { return 0; }
    int shadow() const override { return 0; }
    bool isColor() const override { return color; }
    std::string colorModeName() const override { return "Vivid"; }
    bool colorModeUsesProfile() const override { return usesProfile; }
    bool hasProfile() const override { return profile; }
    bool profileIsAuto() const override { return profileAuto; }
    std::string profileDescription() const override { return profileText; }
    int currentMatchingMethod() const override { return matching; }
    bool isMatchingMethodEnable() const override { return matchingEnabled; }
    std::string monochromeContrastyName() const override { return "Hard"; }
    int monochroToneId() const override { return toneId; }
    std::string monochroToneName() const override { return "Cool"; }
    int monochroTonePointX() const override { return 10; }
    int monochroTonePointY() const override { return -4; }
};

struct FakeImages : IPhotoInfoReader {
    // Keyed by the number from getId, so ids that share this number find the same entry.
    std::map<int, ImagePhotoInfo> images;
    std::optional<ImagePhotoInfo> photoInfo(const ImageID& id) const override {
        auto it = images.find(id.getId());
        // An unknown image gives no value, which leads to an empty photo text in the creator.
        if (it == images.end()) {
            return std::nullopt;
        }
        return it->second;
    }
};

} // namespace qmk::model::testing

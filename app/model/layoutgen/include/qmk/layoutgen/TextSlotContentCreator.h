// Writes the texts the application prints by itself: the print-settings
// information after a header or footer text, and an image's photo information.
#pragma once

#include "qmk/layoutgen/IPrintSettingInfoReader.h"
#include "qmk/layoutgen/ImagePhotoInfo.h"
#include "qmk/layoutgen/PrintPhotoInfo.h"
#include "qmk/layoutgen/TextSlotContent.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

// Composes slot texts from what two readers report and pairs them with a decoration supplied by
// the caller. Apart from the reader references it has no data members, so nothing is cached here
// between calls. The getters supply single items or lists of items, and createTextSlotContent
// takes such a list with a delimiter and gives back one content.
class TextSlotContentCreator {
public:
    // Both readers are not owned and must outlive the creator.
    TextSlotContentCreator(const IPrintSettingInfoReader& settings, const IPhotoInfoReader& images);

    std::shared_ptr<TextSlotContent>
    createTextInputInfoContent(const std::string& text, bool withPrintSettings,
                               const std::shared_ptr<TextDecoration>& decoration) const;
    // The image is given by id alone, so its details have to come through images_; infos is the
    // caller's list, as TextSettingManager keeps one.
    std::shared_ptr<TextSlotContent>
    createPhotoInfoContent(const std::shared_ptr<TextDecoration>& decoration, const ImageID& id,
                           const std::vector<PrintPhotoInfo>& infos) const;

    static std::shared_ptr<TextSlotContent>
    createTextSlotContent(const std::vector<std::string>& items, const std::string& delimiter,
                          const std::shared_ptr<TextDecoration>& decoration);
    // Static, so it cannot reach images_: the caller must already have the image's information in
    // hand.
    static std::vector<std::string> getPhotoInfos(const ImagePhotoInfo& image,
                                                  const std::vector<PrintPhotoInfo>& infos);
    static std::string appendDelemiter(const std::string& s);

    std::string getPrinterName() const;
    std::string getMediaName() const;
    std::string getPrintQuality() const;
    std::vector<std::string> getBrightnessAndContrast() const;
    std::vector<std::string> getColorBalance() const;
    std::vector<std::string> getColorInfo() const;
    std::vector<std::string> getMonochromeInfo() const;
    std::string getPrinterProfileName() const;
    std::string getColorMode() const;
    std::string getMatchingMethodName() const;
    std::string getMonochroToneName() const;
    std::string getMonochromeCantrastyName() const;
    std::string getMonochroTonePoint() const;
    std::string getHighlightAndShadow() const;

private:
    // References are bound once in the constructor, so other readers need a new creator, and
    // binding a temporary would leave a dangling reference.
    const IPrintSettingInfoReader& settings_;
    const IPhotoInfoReader& images_;
};

} // namespace qmk::model

// Turns text settings into text contents and line heights: owns the two
// default decorations, the photo-information items and the content creator,
// lets a delegate supply contents of its own and measures lines through the
// platform.
#pragma once

#include "qmk/layoutgen/DecorationSettings.h"
#include "qmk/layoutgen/IFontGetter.h"
#include "qmk/layoutgen/IPrintSettingInfoReader.h"
#include "qmk/layoutgen/ITextSettingManagerDelegate.h"
#include "qmk/layoutgen/ITextSizeGetter.h"
#include "qmk/layoutgen/ImagePhotoInfo.h"
#include "qmk/layoutgen/PrintPhotoInfo.h"
#include "qmk/layoutgen/TextSlotContentCreator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class TextSettingManager {
public:
    TextSettingManager() = default;
    static std::shared_ptr<TextSettingManager> create();

    // The readers must outlive the manager (they belong to the same main
    // model); the font getter and the text measurement come from the platform.
    void initializeAtStartup(const IPrintSettingInfoReader& settings,
                             const IPhotoInfoReader& images,
                             const std::shared_ptr<IFontGetter>& fontGetter,
                             const std::shared_ptr<ITextSizeGetter>& textSizeGetter);
    std::vector<PrintPhotoInfo> createPrintPhotoInfos() const;

    // Not owned.
    void setDelegate(ITextSettingManagerDelegate* delegate) { delegate_ = delegate; }
    ITextSettingManagerDelegate* getDelegate() const { return delegate_; }

    // Header or footer content; the delegate is asked only for a real slot.
    std::shared_ptr<TextSlotContent> getContentForTextSlot(const TextSlotInfo* slot,
                                                           const std::string& text,
                                                           bool withPrintSettings) const;
    std::shared_ptr<TextSlotContent> getContentForTextSlotWithImageSlot(const ImageID& id,
                                                                        int index) const;

    // 1/100 mm.
    unsigned getLineHeight(int width, const std::shared_ptr<TextSlotContent>& content,
                           bool useTextLength) const;
    unsigned getTextInputSlotLineHeight(int width, const std::string& text,
                                        bool withPrintSettings) const;
    unsigned getPhotoInfoSlotLineHeight(int width, const ImageID& id, int index) const;
    uint32_t getTextInputSlotLineCount() const { return textInputLineCount_; }
    uint32_t getPhotoInfoSlotLineCount() const { return photoInfoLineCount_; }

    // Text colour from the layout's blank-area colour.
    void updateOnModelRelation(bool isBlackBlankArea);

    std::shared_ptr<DecorationSettings> getDecorationSettings() const { return decorations_; }
    const std::vector<PrintPhotoInfo>& getPrintPhotoInfos() const { return photoInfos_; }

private:
    std::shared_ptr<DecorationSettings> decorations_;
    std::vector<PrintPhotoInfo> photoInfos_;
    std::unique_ptr<TextSlotContentCreator> creator_;
    ITextSettingManagerDelegate* delegate_ = nullptr;
    std::shared_ptr<ITextSizeGetter> textSizeGetter_;
    uint32_t textInputLineCount_ = 1;
    uint32_t photoInfoLineCount_ = 1;
};

} // namespace qmk::model

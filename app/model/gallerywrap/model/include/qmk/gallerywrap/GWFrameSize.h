// The frame sizes a gallery wrap offers: the shipped presets (read once at
// start-up), the user's own sizes in "CustomFrameSize.xml" and the entry
// whose size follows the image, with the chosen one.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>

namespace qmk::model {

class Size;
class SizeRange;

namespace favorite {
class FavoriteInfoData;
}

class GWFrameSize : public GWFrameSizeBase {
public:
    static constexpr const char* kDefaultFrameSizeId = "PRESET_8x10";

    static std::shared_ptr<GWFrameSize> create();

    // Width 100 mm to 1270 mm, height 100 mm to 2540 mm, ends included.
    static SizeRange customFrameSizeRanges_100mm();
    static SizeRange presetFrameSizeRanges_100mm();

    // Reads the shipped presets into the program-wide list the first
    // initializeAtStartup takes: 0, or 26 (start-up stops).
    static MQTResult loadFromPresetFrameSizeListFile();
    // Forgets the program-wide presets. Tests only.
    static void resetPresetFrameSizesForTesting();

    void initializeAtStartup();
    void initializePresetFrameSizes();
    // Loads the custom file; a missing or rejected file gives no custom
    // sizes (a rejected one is kept aside before the next save).
    void initializeCustomFrameSizes();
    void createAllFrameSizes();

    void setDefault();
    void deserializeToDefault() { setDefault(); }
    void selectDefaultFrameSize();
    const GWFrameSizeInfo* getDefaultFrameSize() const { return defaultFrameSize_.get(); }
    Size defaultCustomFrameSize() const;

    bool checkIsValidCustomFrameSizeName(const std::string& name, std::string& trimmed) const;
    GWFrameSizeInfoList cloneAllCustomFrameSizes() const;

    // 28 when the image-size entry is current and may no longer be chosen
    // (with force the default is chosen instead); otherwise 0.
    MQTResult updateIsEnabledBasedOnImageSize(bool enabled, bool force);
    void updateCurrentBasedOnImageSize(const Size& imageBasedSize);
    // Saves the new list (0, or 9 when writing failed: the list is in use all
    // the same) and keeps the current entry where it still exists.
    MQTResult updateCustomFrameSizes(const GWFrameSizeInfoList& infos);

    MQTResult serializeFavorite(favorite::FavoriteInfoData& data) const;
    bool deserializeFavorite(const favorite::FavoriteInfoData& data);

protected:
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onPresetFrameSizesChanged() override;
    void onIsEnabledBasedOnImageSizeChanged() override;

private:
    std::shared_ptr<GWFrameSizeInfo> defaultFrameSize_;
    // A custom file that exists but was rejected: kept aside before the
    // next save writes over it.
    bool customFileRejected_ = false;
};

} // namespace qmk::model

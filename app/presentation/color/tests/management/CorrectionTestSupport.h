// What the correction setting window's tests share: a window that opens the
// correction setting window as its owner does, preview settings that record
// what they are asked for and take renderings from the test, and a small
// picture standing for a rendering.
#pragma once

#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/color/HRPImageSetting.h"
#include "qmk/color/LRPImageSetting.h"
#include "qmk/image/ImageData.h"
#include "qmk/presentation/colortest/CorrectionWindowOpenerBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace qmk::view_model::colortest {

class CorrectionWindowOpener : public CorrectionWindowOpenerBase {
public:
    CorrectionWindowOpener()
        : CorrectionWindowOpenerBase(nullptr) {}
    static std::shared_ptr<CorrectionWindowOpener> create() {
        return qmk::createInstance<CorrectionWindowOpener, CorrectionWindowOpenerBase>();
    }
    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {}
};

// An HRP preview setting that makes nothing: it records what it was asked
// for and starts loading; the test delivers the renderings.
class RecordingHrpSetting : public model::HRPImageSetting {
public:
    static std::shared_ptr<RecordingHrpSetting> create() {
        return qmk::createInstance<RecordingHrpSetting, model::HRPImageSettingBase>();
    }
    void deliver(bool isHRP, std::shared_ptr<model::ImageData> image) {
        if (isHRP) {
            setHrpImage(std::move(image));
        } else {
            setNormalImage(std::move(image));
        }
        setIsLoadedImage(true);
    }
    std::vector<bool> asked;

protected:
    void onGetImage(bool isHRP) override {
        asked.push_back(isHRP);
        setIsLoadedImage(false);
    }
};

class RecordingLrpSetting : public model::LRPImageSetting {
public:
    static std::shared_ptr<RecordingLrpSetting> create() {
        return qmk::createInstance<RecordingLrpSetting, model::LRPImageSettingBase>();
    }
    int requests = 0;
    std::function<void()> onRequest;

protected:
    void onGetImages() override {
        ++requests;
        if (onRequest) {
            onRequest();
        }
    }
};

inline std::shared_ptr<model::ImageData> picture(uint32_t side = 4) {
    model::ImageDataSpec spec;
    spec.width = side;
    spec.height = side;
    return std::make_shared<model::ImageData>(spec, "/nonexistent.jpg",
                                              model::ImageSize{side, side}, model::ImageRect{});
}

// A setting with one row per flag, images 1, 2 … without thumbnails.
inline std::shared_ptr<model::CorrectionImageSetting>
correctionSetting(const std::vector<bool>& flags, bool isLRP, model::LRPSettingID level) {
    model::CorrectionImageDataList rows;
    int32_t id = 1;
    for (const bool flag : flags) {
        auto row = model::CorrectionImageData::create();
        row->setImageID(model::ImageID::create(static_cast<unsigned int>(id++)));
        row->setIsHRP(flag);
        rows.push_back(std::move(row));
    }
    return model::CorrectionImageSetting::create(isLRP, level, rows);
}

} // namespace qmk::view_model::colortest

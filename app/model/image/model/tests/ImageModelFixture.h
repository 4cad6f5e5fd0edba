// Doubles for the image model's tests: an image manager that describes files
// through the real file source and serves scripted host images by index,
// counting the caches it is asked to clear; a usage-analytics recorder; and
// a fixture that makes image files at test time.
#pragma once

#include "ImageFileFixture.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/common/Environment.h"
#include "qmk/imagemodel/IImageRootImageManager.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace qmk::model::testing {

// One image the scripted host offers.
struct HostImage {
    std::string name = "host.jpg";
    bool nameOk = true;
    bool specOk = true;
    ImageDataSpec spec{ColorFormat::RGB, 640, 480, BitDepth::Bits8, {}};
    Resolution resolution{300000, 300000};
    unsigned int procMode = 0;
    bool procModeOk = true;
};

struct ClearedCache {
    std::string kind; // "all", "preview", "gw"
    ImageCacheSystemID system;
    int32_t id;
    bool operator==(const ClearedCache&) const = default;
};

class TestImageManager : public IImageRootImageManager {
public:
    std::vector<HostImage> host;
    bool countOk = true;
    bool currentOk = true;
    unsigned int current = 0;
    std::vector<ClearedCache> cleared;

    bool getImageCount(unsigned int* count) const override {
        *count = static_cast<unsigned int>(host.size());
        return countOk;
    }
    bool getCurrentIndex(unsigned int* index) const override {
        *index = current;
        return currentOk;
    }
    bool createImageName(unsigned int index, std::string* name) override {
        if (index >= host.size() || !host[index].nameOk) {
            return false;
        }
        *name = host[index].name;
        return true;
    }
    bool createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                             std::shared_ptr<ExifData>*,
                             std::shared_ptr<Resolution>* resolution) override {
        if (index >= host.size() || !host[index].specOk) {
            return false;
        }
        *spec = std::make_shared<ImageDataSpec>(host[index].spec);
        *resolution = std::make_shared<Resolution>(host[index].resolution);
        return true;
    }
    unsigned int describeImageFile(const std::string& path, std::shared_ptr<ImageDataSpec>* spec,
                                   std::shared_ptr<ExifData>* exif,
                                   std::shared_ptr<Resolution>* resolution) override {
        return files_.createImageDataSpec(path, spec, exif, resolution);
    }
    bool getImageProcMode(unsigned int index, unsigned int* mode) const override {
        if (index >= host.size() || !host[index].procModeOk) {
            return false;
        }
        *mode = host[index].procMode;
        return true;
    }
    bool clearCache(ImageCacheSystemID system, const ImageID& id) override {
        cleared.push_back({"all", system, id.getId()});
        return true;
    }
    bool clearPreviewCache(ImageCacheSystemID system, const ImageID& id) override {
        cleared.push_back({"preview", system, id.getId()});
        return true;
    }
    void clearGWEffectCache(ImageCacheSystemID system, const ImageID& id) override {
        cleared.push_back({"gw", system, id.getId()});
    }

private:
    SingleConnectionProvider files_;
};

struct UsageRecorder : common::GAManager {
    std::vector<std::tuple<std::string, std::string, std::string>> params;
    int sent = 0;
    UsageRecorder() { common::GAManager::setInstance(this); }
    ~UsageRecorder() override { common::GAManager::setInstance(nullptr); }
    void setParamString(const std::string& e, const std::string& k, const std::string& v) override {
        params.emplace_back(e, k, v);
    }
    void recordParameterInfo(const std::string&) override { ++sent; }
    // The last value set for the key; empty when none was.
    std::string param(const std::string& key) const {
        for (auto it = params.rbegin(); it != params.rend(); ++it) {
            if (std::get<1>(*it) == key) {
                return std::get<2>(*it);
            }
        }
        return {};
    }
    bool hasParam(const std::string& key) const {
        return std::any_of(params.begin(), params.end(),
                           [&](const auto& p) { return std::get<1>(p) == key; });
    }
};

// The launch kind and host type set for one test and reset after it.
struct LaunchKind {
    explicit LaunchKind(LaunchAppType type) {
        Environment::resetProcessValuesForTesting();
        Environment::storeProcessLaunchAppType(type);
    }
    ~LaunchKind() { Environment::resetProcessValuesForTesting(); }
};

// An image root over the test manager, with a folder for the files a test
// imports.
class ImageRootFixture {
public:
    ImageRootFixture()
        : manager(std::make_shared<TestImageManager>())
        , root(ImageRoot::create()) {
        root->initializeAtStartup(nullptr, manager, nullptr);
    }

    // A small JPEG file of that name in the fixture's folder.
    std::string jpeg(const std::string& name) { return files.writeFile(name, files.plainJpeg()); }
    std::vector<std::string> jpegs(const std::string& stem, int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(jpeg(stem + std::to_string(i) + ".jpg"));
        }
        return paths;
    }
    // Fills the root with n host images.
    void holdHostImages(int n) {
        manager->host.assign(static_cast<size_t>(n), HostImage{});
        root->setupImages(false, false);
        manager->host.clear();
    }

    ImageFiles files;
    std::shared_ptr<TestImageManager> manager;
    std::shared_ptr<ImageRoot> root;
};

} // namespace qmk::model::testing

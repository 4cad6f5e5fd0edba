// Print renderers that write down what they are asked to draw, installed in
// the platform services for one test and taken out after it.
#pragma once

#include "qmk/common/IPrintRenderFactory.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/IImageData.h"
#include "qmk/layoutgen/TextAlignment.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model::testing {

// One entry per draw call, whatever its kind. Values the call did not carry stay at their
// defaults: a rectangle has an empty source and text, and an image has a width of 0.
struct DrawnItem {
    std::string kind; // "image", "rect", "line" or "text"
    common::RectValue<double> rect;
    common::RectValue<int32_t> source;
    double width = 0.0; // line width, rectangle stroke thickness
    double rotation = 0.0;
    std::string text;
};

// The factory and the renderers it makes share ownership of one list, so entries stay readable
// after a renderer is destroyed, and the draws of several renderers land in one sequence. The list
// has no lock: read it once the print has finished.
class PrintRenderRecorder : public common::IPrintRenderFactory {
public:
    std::unique_ptr<common::IPrintRender> create(dp::print::Context&) override {
        ++renderersMade;
        return std::make_unique<Recording>(drawn);
    }

    int renderersMade = 0;
    std::shared_ptr<std::vector<DrawnItem>> drawn = std::make_shared<std::vector<DrawnItem>>();

private:
    class Recording : public common::IPrintRender {
    public:
        explicit Recording(std::shared_ptr<std::vector<DrawnItem>> drawn)
            : drawn_(std::move(drawn)) {}
        void drawImage(const common::RectValue<double>& destination,
                       const common::RectValue<int32_t>& source, double rotation,
                       const IImageData&) override {
            drawn_->push_back({"image", destination, source, 0.0, rotation, {}});
        }
        void drawRect(const common::RectValue<double>& rect, common::RgbaColorValue,
                      uint32_t thickness, common::RgbaColorValue) override {
            drawn_->push_back({"rect", rect, {}, static_cast<double>(thickness), 0.0, {}});
        }
        void drawLine(const common::PointValue<double>& from, const common::PointValue<double>& to,
                      common::RgbaColorValue, double width) override {
            // A line is kept as its start point and signed extent, not as a normalised rectangle.
            // From (10, 20) to (4, 25) it is stored as 10, 20, -6, 5.
            drawn_->push_back(
                {"line", {from.x, from.y, to.x - from.x, to.y - from.y}, {}, width, 0.0, {}});
        }
        void drawText(const common::RectValue<double>& rect, const std::string& text, uint32_t,
                      const std::string&, double, bool, bool, bool, TextAlignment,
                      common::RgbaColorValue, double rotation) override {
            drawn_->push_back({"text", rect, {}, 0.0, rotation, text});
        }

    private:
        std::shared_ptr<std::vector<DrawnItem>> drawn_;
    };
};

// Installs the recorder (or another factory) for the scope.
class InstalledPrintRenders {
public:
    explicit InstalledPrintRenders(std::shared_ptr<common::IPrintRenderFactory> factory)
        : saved_(common::platformServices()) {
        // Starts from a copy of the installed services and swaps one member, so the other services
        // keep working during the test.
        common::PlatformServices services = saved_;
        services.printRenders = std::move(factory);
        common::installPlatformServices(services);
    }
    // Puts back the whole saved set, so nested scopes must end in reverse order. Any service
    // installed in between is undone too.
    ~InstalledPrintRenders() { common::installPlatformServices(saved_); }
    // A copy would restore the saved services a second time, at the end of its own life.
    InstalledPrintRenders(const InstalledPrintRenders&) = delete;
    InstalledPrintRenders& operator=(const InstalledPrintRenders&) = delete;

private:
    common::PlatformServices saved_;
};

} // namespace qmk::model::testing

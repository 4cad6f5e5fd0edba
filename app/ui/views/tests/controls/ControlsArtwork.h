// Artwork for the skinned controls' tests: every image the controls name,
// each a solid colour of its own (colourOf), written once per test program
// into a private folder under the tests' home and installed as the
// application's resource folder. Names it lacks stand for artwork missing
// from the resources.
#pragma once

#include "ViewsTestApplication.h"
#include "qmk/base/PrivateFolders.h"

#include "qmk/common/IAppFolders.h"
#include "qmk/common/PlatformServices.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qmk::ui::test {

inline QColor colourOf(const QString& name) {
    const size_t hash = qHash(name, 7u);
    // As an RGB colour, so that it compares equal to a pixel's.
    return QColor(QColor::fromHsv(static_cast<int>(hash % 360),
                                  150 + static_cast<int>((hash / 360) % 100),
                                  110 + static_cast<int>((hash / 36000) % 140))
                      .rgb());
}

class ControlsArtworkFolders : public common::IAppFolders {
public:
    explicit ControlsArtworkFolders(std::string folder)
        : folder_(std::move(folder)) {}
    std::string resourceFolder() const override { return folder_; }
    std::string cacheFolder() const override { return {}; }
    std::string runtimeFolder() const override { return {}; }
    std::string dataFolder() const override { return {}; }
    std::string preferencesFolder() const override { return {}; }

private:
    std::string folder_;
};

class ControlsArtwork {
public:
    ControlsArtwork() {
        viewsTestApplication();
        folder_ = std::filesystem::path(std::getenv("HOME")) /
                  ("controls-artwork-" + std::to_string(getpid()));
        const std::filesystem::path images = folder_ / "QZMQTAPP/images";
        qmk::base::makeFolders(images.string(), 0700);
        for (const auto& [name, size] : names()) {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(colourOf(name));
            image.save(QString::fromStdString((images / (name.toStdString() + ".png")).string()),
                       "PNG");
        }
        common::PlatformServices services = common::platformServices();
        services.folders = std::make_shared<ControlsArtworkFolders>(folder_.string());
        common::installPlatformServices(services);
    }
    ~ControlsArtwork() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    static std::vector<std::pair<QString, QSize>> names() {
        std::vector<std::pair<QString, QSize>> all;
        const auto add = [&](const QString& name, int width, int height) {
            all.emplace_back(name, QSize(width, height));
        };
        for (const QString letter : {"N", "R", "C", "D"}) {
            add("p_btn_l_" + letter, 6, 22);
            add("p_btn_c_" + letter, 4, 22);
            add("p_btn_r_" + letter, 6, 22);
            add("f_printbtn_L_" + letter, 8, 40);
            add("f_printbtn_C_" + letter, 4, 40);
            add("f_printbtn_R_" + letter, 8, 40);
            add("p_checkbox_on_" + letter, 14, 14);
            add("p_checkbox_off_" + letter, 14, 14);
            add("p_checkbox_mix_" + letter, 14, 14);
            add("p_radiobtn_on_" + letter, 14, 14);
            add("p_radiobtn_off_" + letter, 14, 14);
            add("p_tool_test_" + letter, 30, 30);
            add("p_toolpopup_" + letter, 40, 30);
            add("p_custom_L_" + letter, 6, 22);
            add("p_custom_C_" + letter, 4, 22);
            add("p_custom_R_" + letter, 6, 22);
            for (const QString kind : {"p_combobox_", "p_combobox_wide_"}) {
                add(kind + "l_" + letter, 6, 22);
                add(kind + "c_" + letter, 4, 22);
                add(kind + "r_" + letter, 18, 22);
            }
            add("p_sliderbar_land_" + letter, 12, 16);
            add("p_sliderbar_port_" + letter, 16, 12);
            add("p_scroll_tumami_land_l_" + letter, 6, 10);
            add("p_scroll_tumami_land_center_" + letter, 1, 10);
            add("p_scroll_tumami_land_r_" + letter, 6, 10);
            add("p_scroll_tumami_port_top_" + letter, 10, 6);
            add("p_scroll_tumami_port_center_" + letter, 10, 1);
            add("p_scroll_tumami_port_bottom_" + letter, 10, 6);
        }
        for (const QString letter : {"N", "R", "C"}) {
            add("p_checkbox_button_On_" + letter, 14, 14);
            add("p_checkbox_button_Off_" + letter, 14, 14);
        }
        for (const QString side : {"l", "r"}) {
            for (const QString letter : {"N", "R", "C", "D", "H"}) {
                add(side + "_tab_on_L_" + letter, 8, 30);
                add(side + "_tab_on_C_" + letter, 4, 30);
                add(side + "_tab_on_R_" + letter, 8, 30);
            }
        }
        for (const QString name :
             {"title_up_R_N", "title_up_R_R", "title_down_R_N", "title_down_R_R"}) {
            add(name, 16, 16);
        }
        for (const QString name : {"p_close_land_open_N", "p_close_land_close_N",
                                   "p_close_port_open_N", "p_close_port_close_N"}) {
            add(name, 10, 10);
        }
        add("unknown_N", 40, 40);
        return all;
    }

    std::filesystem::path folder_;
};

// The artwork of the test program, made on first use.
inline void installControlsArtwork() {
    static ControlsArtwork artwork;
}

// A member that makes the application and the artwork before the widgets of
// the fixture that holds it.
struct ControlsArtworkFirst {
    ControlsArtworkFirst() { installControlsArtwork(); }
};

// The widget drawn on a sentinel colour without its background: pixels the
// widget leaves alone keep the sentinel.
inline QImage renderOnSentinel(QWidget& widget, const QColor& sentinel = QColor(255, 0, 255)) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(sentinel);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace qmk::ui::test

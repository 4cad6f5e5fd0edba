// A roll-icon source of fixed sizes for the tests, installed for the life
// of the object: the left and right pieces are 30 × 12, the centre piece as
// wide as asked (raised to a whole number) and 12 high.
#pragma once

#include "qmk/presentation/preview/IRollPaperIconSource.h"
#include "qmk/presentation/preview/IconDrawFactory.h"

#include <cmath>
#include <memory>

namespace qmk::view_model::previewtest {

class FakeRollIconSource : public IRollPaperIconSource {
public:
    static constexpr int kWidth = 30;
    static constexpr int kHeight = 12;

    std::shared_ptr<OSImageData> createLeftRollIcon(const common::RectValue<double>&,
                                                    common::SizeValue<int>* size) override {
        *size = {kWidth, kHeight};
        return image();
    }
    std::shared_ptr<OSImageData> createRightRollIcon(const common::RectValue<double>&,
                                                     common::SizeValue<int>* size) override {
        *size = {kWidth, kHeight};
        return image();
    }
    std::shared_ptr<OSImageData> createCenterRollIcon(const common::RectValue<double>&,
                                                      double width,
                                                      common::SizeValue<int>* size) override {
        if (width <= 0.0) {
            return nullptr;
        }
        *size = {static_cast<int>(std::ceil(width)), kHeight};
        return image();
    }
    double getRollPaperIconWidth(PreviewTypeID type) const override {
        return type == 0 ? 0.0 : kWidth;
    }
    double getRollPaperIconHeight(PreviewTypeID type) const override {
        return type == 0 ? 0.0 : kHeight;
    }

private:
    // Any non-null pointer stands for an image; nothing reads it.
    static std::shared_ptr<OSImageData> image() {
        static const auto held = std::make_shared<int>(0);
        return std::shared_ptr<OSImageData>(held, reinterpret_cast<OSImageData*>(held.get()));
    }
};

// Installs a fake source while it lives and puts the previous one back.
class InstalledRollIcons {
public:
    InstalledRollIcons()
        : m_previous(IconDrawFactory::setIconSource(std::make_shared<FakeRollIconSource>())) {}
    ~InstalledRollIcons() { IconDrawFactory::setIconSource(m_previous); }
    InstalledRollIcons(const InstalledRollIcons&) = delete;
    InstalledRollIcons& operator=(const InstalledRollIcons&) = delete;

private:
    std::shared_ptr<IRollPaperIconSource> m_previous;
};

} // namespace qmk::view_model::previewtest

// The environment of the layout generation tests: the shared doubles of the
// text settings, print setting and category with the real rotate-90 rules
// over them, and boxes to compare rectangles with.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/modeltest/FakeTextSettings.h"

#include <array>
#include <memory>

namespace qmk::model::layoutgen_test {

using fakes::FakeCategory;
using fakes::FakePrintSetting;
using fakes::FakeTextSettings;

using Box = std::array<int32_t, 4>;
inline Box box(const Rect& r) {
    return {r.getLeft(), r.getTop(), r.getWidth(), r.getHeight()};
}
inline Box box(const std::shared_ptr<Rect>& r) {
    return r ? box(*r) : Box{-1, -1, -1, -1};
}
inline Box box(const LayoutMargin& m) {
    return {m.left, m.top, m.right, m.bottom};
}

// The print setting, category and rotation rules of one test.
struct Environment {
    std::shared_ptr<FakePrintSetting> print = makePrint();
    std::shared_ptr<FakeCategory> category = std::make_shared<FakeCategory>();
    Rotate90AngleCalculator rotate90{category, print};
    FakeTextSettings text;

    // A printer that can print borderless.
    static std::shared_ptr<FakePrintSetting> makePrint() {
        auto print = std::make_shared<FakePrintSetting>();
        print->canBorderless = true;
        return print;
    }

    PaperSizeInfo paperInfo() const { return print->currentLayoutPaperSizeInfo(); }
};

} // namespace qmk::model::layoutgen_test

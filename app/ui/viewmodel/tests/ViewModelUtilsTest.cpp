/*
 * Checks string formatting when no arguments are supplied.
 */
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <gtest/gtest.h>

namespace qmk::ui {
namespace {

TEST(QMKViewModelUtils, Placeholder) {
    // The literal " and " must vanish too, not only the placeholders.
    EXPECT_EQ(QMKViewModelUtils::tstringWithFormat(std::string("%1$@ and %2$@"), {}), "");
}

} // namespace
} // namespace qmk::ui

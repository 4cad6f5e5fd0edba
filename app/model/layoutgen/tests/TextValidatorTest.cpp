#include "qmk/layoutgen/TextValidator.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(TextValidator, TrimsSurroundingBlanksAndRefusesBlankOnlyTexts) {
    const struct {
        std::string text;
        bool valid;
        std::string trimmed;
    } cases[] = {
        {"  My layout\t", true, "My layout"},
        {"\xE3\x80\x80\t\r\n\xE3\x80\x80", false, ""},
        {"", false, ""},
        // The last character's UTF-8 form ends in 0x80, like the
        // ideographic space does; it is not a blank.
        {" \xE5\xA4\x80", true, "\xE5\xA4\x80"},
        {"\xE3\x80\x80name with blanks\xE3\x80\x80", true, "name with blanks"},
    };
    for (const auto& c : cases) {
        std::string trimmed = "stale";
        EXPECT_EQ(TextValidator::checkIsValidText(c.text, trimmed), c.valid) << c.text;
        EXPECT_EQ(trimmed, c.trimmed) << c.text;
    }
}

} // namespace
} // namespace qmk::model

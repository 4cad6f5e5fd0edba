/*
 * Checks that PrintValidator puts its three questions, the page list, whether a page exists and
 * the current-page setting, to the delegate first and to the document when the delegate is missing
 * or declines. A fake document gives fixed answers, and a scripted delegate either answers or
 * declines after writing a misleading value. The tests compare the validator's results with the
 * expected source for each question, and also check that each question is decided on its own.
 */
#include "qmk/printjob/PrintValidator.h"

#include <gtest/gtest.h>

#include <optional>

namespace qmk::model {
namespace {

// A document whose print answers are set by the test.
struct ValidatedDocument : IPrintable {
    // The page count, the page list and isPrintable derive from this list, so an empty one means
    // nothing is printable.
    std::vector<uint32_t> pages;
    bool onlyCurrent = false;

    uint32_t currentPageIndex() const override { return 0; }
    uint32_t printablePageCount() const override { return static_cast<uint32_t>(pages.size()); }
    bool isPrintOnlyCurrentPageSetting() const override { return onlyCurrent; }
    bool isValidPage(int) const override { return false; }
    std::vector<uint32_t> printablePageNumbers() const override { return pages; }
    bool isPrintable() const override { return !pages.empty(); }
    // From here on the answers are constants that the interface demands and no expectation in
    // these tests reads.
    bool isApplyBorderlessPrint() const override { return false; }
    bool isBlackBlankArea() const override { return false; }
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const override { return nullptr; }
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor&) const override { return false; }
    const ITextSettingAccessor* getTextSettingAccessor() const override { return nullptr; }
    bool isUsingRegistrationMarks() const override { return false; }
    std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const override {
        return nullptr;
    }
    bool hasUseCRPImage(const IImageRootAccessor&) const override { return false; }
};

// Answers a question when its answer is set; a declined page list is still
// written into, to show that it is dropped.
struct ScriptedDelegate : IPrintValidatorDelegate {
    // An unset optional means the delegate declines; a set one, even holding false or an empty
    // list, is an answer.
    std::optional<std::vector<uint32_t>> pages;
    std::optional<bool> exists;
    std::optional<bool> onlyCurrent;
    // Remembers which validator asked last; mutable because the callbacks are const.
    mutable const PrintValidator* asker = nullptr;

    bool printValidatorGetEffectivePages(const PrintValidator& validator,
                                         std::vector<uint32_t>& out) const override {
        asker = &validator;
        // The validator must pass in an empty list, and false to the two callbacks below.
        EXPECT_TRUE(out.empty());
        if (!pages) {
            // Pages 7 and 8 appear in no document here, so they would stand out if the validator
            // used a declined list.
            out = {7, 8};
            return false;
        }
        out = *pages;
        return true;
    }
    bool printValidatorEffectivePageExists(const PrintValidator& validator,
                                           bool& out) const override {
        asker = &validator;
        EXPECT_FALSE(out);
        if (!exists) {
            // The opposite of the initial false, so a leaked value shows when the document's own
            // answer is false.
            out = true;
            return false;
        }
        out = *exists;
        return true;
    }
    bool printValidatorShuldPrintOnlyCurrentPage(const PrintValidator& validator,
                                                 bool& out) const override {
        asker = &validator;
        EXPECT_FALSE(out);
        if (!onlyCurrent) {
            out = true;
            return false;
        }
        out = *onlyCurrent;
        return true;
    }
};

// The pattern print's answers: page 1, printable, only the current page.
ScriptedDelegate patternPrint() {
    ScriptedDelegate delegate;
    delegate.pages = std::vector<uint32_t>{1};
    delegate.exists = true;
    delegate.onlyCurrent = true;
    return delegate;
}

struct ValidationCase {
    const char* name;
    std::vector<uint32_t> documentPages;
    bool documentOnlyCurrent;
    // No value means the validator gets a null delegate, unlike a delegate that declines.
    std::optional<ScriptedDelegate> delegate;
    std::vector<uint32_t> pages;
    bool anyPrintable;
    bool onlyCurrent;
};

TEST(PrintValidator, TheDelegateAnswersFirstAndTheDocumentOtherwise) {
    ScriptedDelegate decliningAll;
    ScriptedDelegate noPages;
    // Set but empty, so this delegate answers with no pages instead of passing the question on.
    noPages.pages = std::vector<uint32_t>{};
    noPages.exists = false;
    noPages.onlyCurrent = false;
    const std::vector<ValidationCase> cases = {
        {"no delegate", {1, 3, 4}, false, std::nullopt, {1, 3, 4}, true, false},
        {"no delegate, current page only", {2}, true, std::nullopt, {2}, true, true},
        {"no delegate, nothing printable", {}, false, std::nullopt, {}, false, false},
        {"pattern print", {1, 3, 4}, false, patternPrint(), {1}, true, true},
        {"pattern print, nothing printable", {}, false, patternPrint(), {1}, true, true},
        {"declining delegate", {2, 5}, true, decliningAll, {2, 5}, true, true},
        {"declining delegate, nothing printable", {}, false, decliningAll, {}, false, false},
        {"delegate with nothing", {1, 2}, true, noPages, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValidatedDocument document;
        document.pages = c.documentPages;
        document.onlyCurrent = c.documentOnlyCurrent;
        // The pointer refers into the case table, which outlives the validator.
        const PrintValidator validator(document, c.delegate ? &*c.delegate : nullptr);
        EXPECT_EQ(&validator.getPrintable(), &document);
        EXPECT_EQ(validator.getPrintablePageNumbers(), c.pages);
        EXPECT_EQ(validator.isAnyPrintablePage(), c.anyPrintable);
        EXPECT_EQ(validator.isPrintOnlyCurrentPageSetting(), c.onlyCurrent);
        if (c.delegate) {
            EXPECT_EQ(c.delegate->asker, &validator);
        }
    }
}

TEST(PrintValidator, EachQuestionIsLeftToTheDocumentOnItsOwn) {
    ValidatedDocument document;
    document.pages = {3};
    document.onlyCurrent = true;
    ScriptedDelegate pagesOnly;
    pagesOnly.pages = std::vector<uint32_t>{1, 2};
    const PrintValidator validator(document, &pagesOnly);
    EXPECT_EQ(validator.getPrintablePageNumbers(), (std::vector<uint32_t>{1, 2}));
    // The delegate left this open, so true comes from the document, which has page 3.
    EXPECT_TRUE(validator.isAnyPrintablePage());
    EXPECT_TRUE(validator.isPrintOnlyCurrentPageSetting());

    ScriptedDelegate existsOnly;
    // Existence is denied while the page list still comes from the document as {3}; the validator
    // doesn't reconcile the two answers.
    existsOnly.exists = false;
    const PrintValidator second(document, &existsOnly);
    EXPECT_EQ(second.getPrintablePageNumbers(), (std::vector<uint32_t>{3}));
    EXPECT_FALSE(second.isAnyPrintablePage());
    EXPECT_TRUE(second.isPrintOnlyCurrentPageSetting());
}

} // namespace
} // namespace qmk::model

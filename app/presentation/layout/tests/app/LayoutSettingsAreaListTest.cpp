// The layout list of the layout settings area on the started application,
// and choosing a row: the question of how a layout is applied, the layout
// register dialog writing the registered layouts, and the selection going
// back to the layout in force when nothing is carried out.
#include "LayoutAreaAppTest.h"

#include "qmk/layout/Layout.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"
#include "qmk/userdata/UserDataPath.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::LayoutRegisterWindowPresentationModel;
using view_model::LayoutTypeInfoPresentationModel;

// The rows as types, a model row by its kind.
std::vector<uint32_t>
typesOf(const std::vector<std::shared_ptr<LayoutTypeInfoPresentationModel>>& rows) {
    // The cast turns each kind into a plain number, so a failing comparison shows which codes
    // differ and where. In these tests 0 is the customizing layout, 1 a preset, 2 a registered
    // layout, 3 the index layout's row, 4 the register row and 5 the separator.
    std::vector<uint32_t> types;
    for (const auto& row : rows) {
        types.push_back(static_cast<uint32_t>(row->getType()));
    }
    return types;
}

// The expected list: the customizing layout when there is one, the presets,
// the registered layouts, then the rows given.
std::vector<uint32_t> expectedTypes(const view_model::LayoutSettingsAreaPresentationModel& area,
                                    std::vector<uint32_t> tail) {
    // The numbers of presets and registered layouts are read from the area itself, so a comparison
    // checks the order and kinds of the rows, not how many layouts are installed. With no
    // customizing layout, two presets, one registered layout and the tail {5, 4}, the result is 1,
    // 1, 2, 5, 4.
    std::vector<uint32_t> types;
    if (area.getCustomLayoutTypeInfo()) {
        types.push_back(0);
    }
    types.insert(types.end(), area.getRegisteredPresetLayoutTypes().size(), 1);
    types.insert(types.end(), area.getRegisteredCustomLayoutTypes().size(), 2);
    types.insert(types.end(), tail.begin(), tail.end());
    return types;
}

TEST_F(LayoutAreaAppTest, TheIndexRowIsListedOnlyWhenArrangingWithoutBorderlessAndRegisterIsLast) {
    // With no presets the expected list could shrink to its tail alone, and the order of presets
    // before operation rows would go unchecked.
    ASSERT_FALSE(area->getRegisteredPresetLayoutTypes().empty());
    EXPECT_EQ(typesOf(area->getRegisteredLayoutTypeItems()), expectedTypes(*area, {5, 4}));
    chooseCategory(model::kCategoryArrange);
    EXPECT_EQ(typesOf(area->getRegisteredLayoutTypeItems()), expectedTypes(*area, {5, 3, 4}));
    // The flag is set on the model, not through the area, so the row can go away only if the area
    // follows the setting by itself. The category stays on arranging, which shows that borderless
    // alone is enough to drop the 3.
    layout().getSetting()->setIsBorderlessLayout(true);
    EXPECT_EQ(typesOf(area->getRegisteredLayoutTypeItems()), expectedTypes(*area, {5, 4}));
    // Rebuilding with the same rows tells the user interface nothing.
    harness.clearCalls();
    // The calls recorded during the earlier category and borderless changes have just been
    // dropped, so a call found below can only come from this rebuild.
    area->updateRegisteredLayoutTypeItems();
    EXPECT_TRUE(harness.callsOf(*area).empty());
}

TEST_F(LayoutAreaAppTest, RowsThatChangeNothingReturnTheSelectionWithoutAQuestion) {
    const auto inForce = area->getCurrentLayoutTypeInfo();
    ASSERT_NE(inForce, nullptr);
    const auto rows = area->getRegisteredLayoutTypeItems();
    // The register row is last and the separator stands right before it. The subtraction is
    // unsigned, so it relies on the list holding at least these two rows.
    const auto separator = rows[rows.size() - 2];
    ASSERT_TRUE(separator->getIsSeparator());
    struct Case {
        const char* what;
        std::shared_ptr<LayoutTypeInfoPresentationModel> row;
    };
    for (const Case& c : {Case{"the layout in force", inForce}, Case{"no row", nullptr},
                          Case{"the separator", separator}}) {
        SCOPED_TRACE(c.what);
        // Choosing takes two steps: the setter only records the row as the selection, and
        // selectLayout then acts on it or puts the selection back. Both the area's row and the
        // model's layout are compared by pointer afterwards, so an equal but newly built row would
        // not pass.
        area->setFromViewModelCurrentLayoutTypeInfo(c.row);
        area->selectLayout();
        EXPECT_EQ(area->getCurrentLayoutTypeInfo(), inForce);
        EXPECT_EQ(layout().getCurrentLayoutTypeInfo(), inForce->getModel());
    }
    // Checked once after the loop, because the harness gathers the windows and boxes of all three
    // cases.
    EXPECT_TRUE(harness.confirmWindows().empty());
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(LayoutAreaAppTest, ALayoutRegisteredInTheRegisterWindowIsListedAmongTheRegisteredRows) {
    const auto inForce = area->getCurrentLayoutTypeInfo();
    // Starting from none is what lets registered[0] further down be taken as the layout registered
    // here.
    ASSERT_TRUE(area->getRegisteredCustomLayoutTypes().empty());
    // The handler has to be in place before the row is chosen, since it plays the user while
    // selectLayout has the window open. It types the name, registers under that name and then
    // confirms.
    harness.onWindow("LayoutRegisterWindowPresentationModel", [](WindowRun& run) {
        auto& window = *run.as<LayoutRegisterWindowPresentationModel>();
        window.setFromViewModelRegisterlayoutName("Postcards");
        window.registerLayout(window.getRegisterlayoutName());
        window.ok();
    });
    // The register row is the last one in every category, so back() finds it whatever the number
    // of presets.
    area->setFromViewModelCurrentLayoutTypeInfo(area->getRegisteredLayoutTypeItems().back());
    area->selectLayout();

    EXPECT_EQ(area->getLayoutRegisterWindow(), nullptr);
    const auto registered = area->getRegisteredCustomLayoutTypes();
    // An assertion rather than an expectation, as the next line indexes the list.
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0]->getName(), "Postcards");
    // The expected list now has a 2 between the presets and the separator, because expectedTypes
    // counts the new registered layout too.
    EXPECT_EQ(typesOf(area->getRegisteredLayoutTypeItems()), expectedTypes(*area, {5, 4}));
    EXPECT_TRUE(harness.messageBoxes().empty());

    // The registered layout is the one the window gave back to apply.
    const auto postcards = registered[0];
    EXPECT_EQ(layout().getCurrentLayoutTypeInfo(), postcards->getModel());
    EXPECT_EQ(area->getCurrentLayoutTypeInfo(), postcards);

    // The preset is another layout: choosing it asks how to apply it;
    // cancelled, the selection returns and nothing changes.
    harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, true});
    // The row was taken before the registration and is still used as the choice after the list has
    // been rebuilt. The second button answers the question, so selectLayout must return the
    // selection to the Postcards row.
    area->setFromViewModelCurrentLayoutTypeInfo(inForce);
    area->selectLayout();
    EXPECT_EQ(area->getCurrentLayoutTypeInfo(), postcards);
    EXPECT_EQ(layout().getCurrentLayoutTypeInfo(), postcards->getModel());
    // Answered for all pages, it becomes the layout in force again.
    harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, false, true});
    area->setFromViewModelCurrentLayoutTypeInfo(inForce);
    area->selectLayout();
    // Two questions in the whole test, one cancelled and one accepted. Applying the freshly
    // registered layout therefore asked nothing.
    EXPECT_EQ(harness.confirmWindows().size(), 2u);
    EXPECT_EQ(layout().getCurrentLayoutTypeInfo(), inForce->getModel());
    EXPECT_EQ(area->getCurrentLayoutTypeInfo(), inForce);
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(LayoutAreaAppTest, ThePanelsButtonsOpenTheDialogsOfTheOperationRows) {
    // The index layout's row is offered only while arranging: before, the
    // button opens nothing.
    int indexRuns = 0;
    // The counter is captured by reference so that the test can tell whether the window ran at
    // all. The handler stays registered over both attempts below, and only the second one may
    // reach it.
    harness.onWindow("IndexLayoutSettingsWindowPresentationModel", [&](WindowRun& run) {
        ++indexRuns;
        run.as<view_model::IndexLayoutSettingsWindowPresentationModel>()->cancel();
    });
    area->openIndexLayoutSettingsWindow();
    EXPECT_EQ(indexRuns, 0);
    chooseCategory(model::kCategoryArrange);
    // Taken after the category change, so that the comparison below speaks only of the cancelled
    // dialog.
    const auto arranged = area->getCurrentLayoutTypeInfo();
    // As from the list's row: first the question of how to apply it.
    harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, false, true});
    // The queued answer accepts the question, after which the index window runs and is cancelled
    // by the handler. Accepting the question alone must not change the layout in force.
    area->openIndexLayoutSettingsWindow();
    EXPECT_EQ(indexRuns, 1);
    EXPECT_EQ(area->getIndexLayoutSettingsWindow(), nullptr);
    EXPECT_EQ(area->getCurrentLayoutTypeInfo(), arranged) << "cancelled, the layout stays";

    int registerRuns = 0;
    harness.onWindow("LayoutRegisterWindowPresentationModel", [&](WindowRun& run) {
        ++registerRuns;
        auto& window = *run.as<LayoutRegisterWindowPresentationModel>();
        window.setFromViewModelRegisterlayoutName("Postcards");
        window.registerLayout(window.getRegisterlayoutName());
        window.ok();
    });
    // The button goes the same way as choosing the last row, but without the test touching the
    // selection first.
    area->openLayoutRegisterWindow();
    EXPECT_EQ(registerRuns, 1);
    ASSERT_EQ(area->getRegisteredCustomLayoutTypes().size(), 1u);
    EXPECT_EQ(area->getRegisteredCustomLayoutTypes()[0]->getName(), "Postcards");
    EXPECT_EQ(area->getLayoutRegisterWindow(), nullptr);
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(LayoutAreaAppTest, ARegisteredLayoutIsReadBackAtTheNextStart) {
    harness.onWindow("LayoutRegisterWindowPresentationModel", [](WindowRun& run) {
        auto& window = *run.as<LayoutRegisterWindowPresentationModel>();
        window.setFromViewModelRegisterlayoutName("Calendar");
        window.registerLayout(window.getRegisterlayoutName());
        window.ok();
    });
    area->setFromViewModelCurrentLayoutTypeInfo(area->getRegisteredLayoutTypeItems().back());
    area->selectLayout();
    ASSERT_EQ(area->getRegisteredCustomLayoutTypes().size(), 1u);

    // The test lets go of its view models before the application exits, the window last, so that
    // none of the first run's objects is kept alive into the second.
    text.reset();
    area.reset();
    panel.reset();
    window.reset();
    exitApplication();
    ASSERT_TRUE(startApplication());
    window = openMainWindow();
    ASSERT_NE(window, nullptr);
    area = window->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
    // Nothing has been registered since the restart, so a row found here must come from what the
    // first run stored.
    const auto registered = area->getRegisteredCustomLayoutTypes();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0]->getName(), "Calendar");
    EXPECT_EQ(typesOf(area->getRegisteredLayoutTypeItems()), expectedTypes(*area, {5, 4}));

    // The register window lists it again.
    std::vector<std::string> listed;
    harness.onWindow("LayoutRegisterWindowPresentationModel", [&](WindowRun& run) {
        auto& window = *run.as<LayoutRegisterWindowPresentationModel>();
        // The names are copied out while the window runs, because the area no longer holds the
        // window once selectLayout returns.
        listed = window.getEditingRegisterLayoutItems();
        window.cancel();
    });
    area->setFromViewModelCurrentLayoutTypeInfo(area->getRegisteredLayoutTypeItems().back());
    area->selectLayout();
    EXPECT_EQ(listed, (std::vector<std::string>{"Calendar"}));
    EXPECT_EQ(area->getRegisteredCustomLayoutTypes().size(), 1u);
}

// A registered layout whose own file no longer reads (cut in half between
// two runs) is named when it is chosen, its file kept aside whole, and the
// category's first layout takes its place: never a blank page.
TEST_F(LayoutAreaAppTest, ARegisteredLayoutWhoseFileCannotBeReadIsNamedKeptAsideAndReplaced) {
    // The message text takes the layout's name at its placeholder. With a single unreadable layout
    // no delimiter appears, so the box must read "Unreadable: Calendar." exactly.
    harness.setString("IDS_ANY_DELIMITER", "%@;");
    harness.setString("IDS_MESSAGE_WARNING_REGISTERED_LAYOUT_UNREADABLE", "Unreadable: %1$@.");
    harness.onWindow("LayoutRegisterWindowPresentationModel", [](WindowRun& run) {
        auto& window = *run.as<LayoutRegisterWindowPresentationModel>();
        window.setFromViewModelRegisterlayoutName("Calendar");
        window.registerLayout(window.getRegisterlayoutName());
        window.ok();
    });
    area->setFromViewModelCurrentLayoutTypeInfo(area->getRegisteredLayoutTypeItems().back());
    area->selectLayout();
    ASSERT_EQ(area->getRegisteredCustomLayoutTypes().size(), 1u);
    // The ID has to be read while the application still runs. It is also the name of the layout's
    // file in the registered layout folder, which is how the test finds the file to damage.
    const auto types = window->getModel()->getLayoutAccessor()->cloneRegisteredCustomLayoutTypes();
    ASSERT_EQ(types.size(), 1u);
    const std::string id = types[0]->getLayoutID();
    text.reset();
    area.reset();
    panel.reset();
    window.reset();
    exitApplication();

    const std::filesystem::path folder = model::UserDataPath::getRegisteredLayoutDirPath();
    std::string damaged;
    {
        // The inner block closes the input stream before the same file is opened again for
        // writing.
        std::ifstream in(folder / id, std::ios::binary);
        damaged.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Halving an empty file would leave it as it was, and nothing would be damaged. A file of
        // 1000 bytes is cut to its first 500.
        ASSERT_FALSE(damaged.empty());
        damaged.resize(damaged.size() / 2);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the application starts and reads the folder.
    std::ofstream(folder / id, std::ios::binary | std::ios::trunc) << damaged;

    ASSERT_TRUE(startApplication());
    window = openMainWindow();
    ASSERT_NE(window, nullptr);
    area = window->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
    // The damaged layout is still listed after the start; that its file cannot be read comes out
    // only when it is chosen.
    ASSERT_EQ(area->getRegisteredCustomLayoutTypes().size(), 1u);
    // Both answers are queued in advance, because the box and the question come up inside
    // selectLayout.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    harness.answerConfirmWindow({ConfirmAnswer::Press::FirstButton, false, true});
    // The row is looked up by name, as its position depends on how many presets come before it.
    for (const auto& item : area->getRegisteredLayoutTypeItems()) {
        if (item->getName() == "Calendar") {
            area->setFromViewModelCurrentLayoutTypeInfo(item);
        }
    }
    area->selectLayout();
    std::vector<std::string> texts;
    for (const auto& box : harness.messageBoxes()) {
        texts.push_back(box.text);
    }
    EXPECT_EQ(texts, std::vector<std::string>{"Unreadable: Calendar."});
    EXPECT_TRUE(area->getRegisteredCustomLayoutTypes().empty());
    const auto current = window->getModel()->getLayoutAccessor()->currentLayoutTypeInfo();
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(current->isUserSettingLayout());
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test. What follows the prefix is left open.
        if (name.rfind(id + ".unreadable-", 0) == 0) {
            std::ifstream in(entry.path(), std::ios::binary);
            kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // Comparing the whole list checks two things at once: exactly one file was kept aside, and it
    // holds the same bytes as the damaged half.
    EXPECT_EQ(kept, std::vector<std::string>{damaged});
}

} // namespace
} // namespace qmk::presentationtest

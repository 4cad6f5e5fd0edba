// What the shell's code fixes of its resources: the "IDS_" keys of the shell
// and its window controllers, and every key the program's sources name, are
// in the English table, and every interface file builds with the outlets,
// images and key paths its controllers use.
#include "ShellTestModels.h"

#include "qmk/base/StringTable.h"
#include "qmk/common/StringUtil.h"
#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/platform/qt/QtFontChooser.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/MainWindowInterfaces.h"
#include "qmk/ui/shell/PreferencesInterfaces.h"
#include "qmk/ui/shell/QMKApplicationDelegate.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKDateTimeViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The keys of the shell and of the window controllers; later controllers
// add theirs.
constexpr const char* kShellKeys[] = {
    "IDS_ANY_OK",
    "IDS_DLG_ABOUT_VERSION",
    "IDS_MAIN_APPNAME",
    "IDS_MAIN_MENU_ABOUT",
    "IDS_MAIN_MENU_HELP",
    "IDS_MAIN_MENU_PRINTJOBMANAGER",
    "IDS_MAIN_MENU_PRIVACYPOLICY",
    "IDS_MAIN_MENU_QUIT",
    "IDS_MAIN_RCLICKMENU_DELETE",
    "IDS_MESSAGE_ERR_ERROR_OCCURRED",
    "IDS_PRINTERSEARCH_PROGRESS",
    "IDS_PRINT_COPY_COUNT",
    "IDS_QMDLG_MESSAGE_ERR_ALREADY_LAUNCH",
    "IDS_QMDLG_MESSAGE_ERR_OTHERUSER_LAUNCH",
    // The colour settings panel, the tool bar and the pattern print window.
    "IDS_MAIN_CORRECTION_RESET",
    "IDS_MAIN_CORRECTION_APPLIES_TO_EVERY_IMAGE",
    "IDS_DLG_CORRECTION_NO_HRP_IMAGE",
    "IDS_MAIN_CORRECTION_HIGHLIGHT",
    "IDS_MAIN_CORRECTION_SHADOW",
    "IDS_MAIN_CORRECTION_DARKER_TONE",
    "IDS_MAIN_CORRECTION_TONECURVE_RESET",
    "IDS_MAIN_CORRECTION_TONECURVE_LOAD",
    "IDS_MAIN_CORRECTION_TONECURVE_SAVE",
    "IDS_MAIN_CORRECTION_PATTERN_PRINT",
    "IDS_MAINMENU_PREVIEW_FIT",
    "IDS_DLG_PATTERNPRINT_TITLE",
    "IDS_DLG_PATTERNPRINT_PRINT",
    "IDS_DLG_PATTERNPRINT_RESET",
    "IDS_PRINTSETTINGINFO_BRIGHTNESS_CONTRAST_TITLE",
};

TEST(ShellManifest, EveryKeyOfTheShellIsInTheEnglishTable) {
    const std::string folder = platform::applicationStringsFolder();
    ASSERT_FALSE(folder.empty());
    const auto table = base::StringTable::readFile(folder + "/en.strings");
    EXPECT_TRUE(table.refusedLines().empty());
    for (const char* key : kShellKeys) {
        EXPECT_NE(table.find(key), nullptr) << key;
    }
    // The preferences, privacy-policy and progress windows' texts.
    for (const char* key : PreferencesInterfaces::textKeys()) {
        EXPECT_NE(table.find(key), nullptr) << key;
    }
    // The main window's own interfaces' texts.
    for (const char* key : MainWindowInterfaces::textKeys()) {
        EXPECT_NE(table.find(key), nullptr) << key;
    }
}

// Every "IDS_" literal of the program's sources under app/ and common/, test
// code left out, as the build lists them (SourceStringKeys.cmake).
constexpr const char* kSourceKeys[] = {
#include "SourceStringKeys.inc"
};

// Keys the sources name only as the start of keys they complete at run time,
// with the completions the program makes: the prefix itself is never looked
// up, the completions are.
struct RunTimeKeyPrefix {
    const char* prefix;
    std::vector<std::string> completions;
};
const RunTimeKeyPrefix kRunTimeKeyPrefixes[] = {
    // The text slot's custom print quality: the quality level 1 to 5.
    {"IDS_PRINT_STRING_QUALITY",
     {"IDS_PRINT_STRING_QUALITY1", "IDS_PRINT_STRING_QUALITY2", "IDS_PRINT_STRING_QUALITY3",
      "IDS_PRINT_STRING_QUALITY4", "IDS_PRINT_STRING_QUALITY5"}},
};

TEST(ShellManifest, EveryKeyTheProgramsSourcesNameIsInTheEnglishTable) {
    const std::string folder = platform::applicationStringsFolder();
    ASSERT_FALSE(folder.empty());
    const auto table = base::StringTable::readFile(folder + "/en.strings");
    ASSERT_TRUE(table.refusedLines().empty());
    ASSERT_NE(table.find("IDS_MAIN_APPNAME"), nullptr) << folder << " holds no English table";
    const std::set<std::string> sourceKeys(std::begin(kSourceKeys), std::end(kSourceKeys));
    // Keys of the shell, of a presentation model and of the core: a list
    // without them was not gathered from the sources.
    for (const char* key : {"IDS_MAIN_APPNAME", "IDS_PRIVACYPOLICY_MESSAGE", "IDS_ANY_DELIMITER"}) {
        ASSERT_EQ(sourceKeys.count(key), 1u) << key;
    }
    std::set<std::string> prefixes;
    for (const RunTimeKeyPrefix& entry : kRunTimeKeyPrefixes) {
        // A prefix the sources no longer name is no longer to be excused.
        EXPECT_EQ(sourceKeys.count(entry.prefix), 1u) << entry.prefix;
        prefixes.insert(entry.prefix);
        for (const std::string& key : entry.completions) {
            EXPECT_NE(table.find(key), nullptr) << key << " (completed at run time)";
        }
    }
    for (const std::string& key : sourceKeys) {
        if (prefixes.count(key) == 0) {
            EXPECT_NE(table.find(key), nullptr) << key << " is named by the sources";
        }
    }
}

// The texts the program fills with values, with the number of values their
// callers pass: through the resource manager (the positional or plain
// placeholders) or through the string utility's format (positional only).
enum class Filler { ResourceManager, Format };
struct FilledText {
    const char* key;
    Filler filler;
    int values;
};
constexpr FilledText kFilledTexts[] = {
    {"IDS_ANY_DELIMITER", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_FAVORITE_UNREADABLE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_FAVORITE_LIST_UNREADABLE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_PRINTHISTORY_UNREADABLE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_PRINTHISTORY_LIST_UNREADABLE", Filler::ResourceManager, 1},
    {"IDS_CUSTOMPAPERSETTINGS_RANGE", Filler::ResourceManager, 2},
    {"IDS_MAIN_LAYOUT_LENGTH", Filler::ResourceManager, 3},
    {"IDS_MAIN_LAYOUT_MARGIN_TOP", Filler::ResourceManager, 1},
    {"IDS_MAIN_LAYOUT_IMAGESIZE_WIDTH", Filler::ResourceManager, 1},
    {"IDS_MAIN_LAYOUT_PAGEGRID_ROWS", Filler::ResourceManager, 2},
    {"IDS_MAIN_FRAME_THICKNESS_PRESET", Filler::ResourceManager, 2},
    {"IDS_PAPERINFO_PAPERTYPE", Filler::ResourceManager, 1},
    {"IDS_MYSETTINGS_AUTO", Filler::ResourceManager, 1},
    {"IDS_MYSETTINGS_TONECURVE_POINT", Filler::ResourceManager, 2},
    {"IDS_PRINTSETTINGINFO_HIGHLIGHT_SHADOW", Filler::ResourceManager, 2},
    {"IDS_PRINT_MSG_PRINT_ONLY_CURRENTIMAGE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_ERR_OVER_IMAGESLOT_COUNT", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME", Filler::ResourceManager, 1},
    {"IDS_GUIDEPAGENAVIGATION_MSG_NEEDNAVIGATION", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_MODE_CHANGE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_MODE_END", Filler::ResourceManager, 1},
    {"IDS_ANY_LENGTH", Filler::Format, 2},
    {"IDS_ANY_SIZE", Filler::Format, 3},
    {"IDS_MAIN_LAYOUT_LENGTH", Filler::Format, 3},
    {"IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", Filler::Format, 2},
    {"IDS_CUSTOM_FRAME_THICKNESS_SETTING", Filler::Format, 1},
    {"IDS_FRAME_FOLDING_AMOUNT_SETTING", Filler::Format, 1},
    {"IDS_PREVIEW_FRAME_SIZE", Filler::Format, 1},
    {"IDS_PREVIEW_FRAME_SPACE", Filler::Format, 1},
    {"IDS_PREVIEW_FINISHED_SIZE", Filler::Format, 2},
    {"IDS_PRINT_PAGE_COUNT", Filler::Format, 2},
};

// The pattern page's texts are drawn and measured in the face its strings
// name, looked up without a stand-in: the name must be an installed face's.
TEST(ShellManifest, ThePatternPagesFontNamesAnInstalledFace) {
    shelltest::shellTestApplication();
    const auto table =
        base::StringTable::readFile(platform::applicationStringsFolder() + "/en.strings");
    const std::string* name = table.find("IDS_PATTERNPRINT_TEXT_FONTNAME");
    ASSERT_NE(name, nullptr);
    const auto font = platform::chooseFont(*name, 9.0, false, false, false);
    ASSERT_TRUE(font.has_value()) << *name;
    EXPECT_GT(font->pointSizeF(), 8.9);
}

TEST(ShellManifest, EveryFilledTextShowsEachValueItsCallersPassAndNoPlaceholder) {
    const auto table =
        base::StringTable::readFile(platform::applicationStringsFolder() + "/en.strings");
    for (const FilledText& entry : kFilledTexts) {
        SCOPED_TRACE(entry.key);
        const std::string* text = table.find(entry.key);
        ASSERT_NE(text, nullptr);
        std::vector<std::string> values;
        for (int i = 1; i <= entry.values; ++i) {
            values.push_back("<value " + std::to_string(i) + ">");
        }
        values.resize(4);
        const std::string shown =
            entry.filler == Filler::Format
                ? model::StringUtil::formatWithParams(*text, values[0], values[1], values[2],
                                                      values[3])
                : platform::fillPositionalParameters(
                      *text,
                      std::vector<std::string>(values.begin(), values.begin() + entry.values));
        for (int i = 0; i < entry.values; ++i) {
            EXPECT_THAT(shown, HasSubstr(values[static_cast<size_t>(i)]));
        }
        EXPECT_THAT(shown, Not(HasSubstr("%@")));
        EXPECT_THAT(shown, Not(HasSubstr("$@")));
    }
}

TEST(ShellManifest, EveryInterfaceBuildsWithItsOutletsImagesAndKeyPaths) {
    shelltest::shellTestApplication();
    const auto& interfaces = UiFactory::shared().interfaces();
    ASSERT_TRUE(UiFactory::shared().contains("ConfirmWindow"));
    for (const auto& interface : interfaces) {
        SCOPED_TRACE(interface.name);
        const std::unique_ptr<QWidget> root = UiFactory::shared().load(interface.name);
        ASSERT_NE(root, nullptr);
        for (const auto& outlet : interface.outlets) {
            EXPECT_NE(UiFactory::outlet<QWidget>(root.get(), outlet.c_str()), nullptr) << outlet;
        }
        for (const auto& image : interface.images) {
            EXPECT_FALSE(platform::ApplicationImages::path(image).isEmpty()) << image;
        }
        const auto bindings = WidgetBinding::bindingsIn(root.get());
        EXPECT_TRUE(bindings.empty() || interface.viewModelKeys);
        for (WidgetBinding* binding : bindings) {
            const std::string& path = binding->keyPathBinding().keyPath();
            const std::string first = path.substr(0, path.find('.'));
            EXPECT_TRUE(interface.viewModelKeys && interface.viewModelKeys->find(first)) << path;
        }
    }
    EXPECT_EQ(UiFactory::shared().load("NoSuchWindow"), nullptr);
}

// The classes a table's key path goes on through past its first key, with
// their key tables: a path through a class missing here cannot be checked.
template <class V> std::pair<const std::type_info*, const ViewModelKeyTable*> linkedClass() {
    return {&typeid(std::shared_ptr<V>), &V::qmkKeyTable().published};
}
const ViewModelKeyTable* linkedTable(const ViewModelKey& key) {
    static const std::vector<std::pair<const std::type_info*, const ViewModelKeyTable*>> classes = {
        linkedClass<QMKLayoutSettingsAreaVisibilityViewModel>(),
        linkedClass<QMKRectLength100mmViewModel>(),
        linkedClass<QMKLength100mmViewModel>(),
        linkedClass<QMKPreviewInformationItemViewModel>(),
        linkedClass<QMKDateTimeViewModel>(),
    };
    for (const auto& [type, table] : classes) {
        if (*type == *key.type) {
            return table;
        }
    }
    return nullptr;
}

// The key at the end of the path from the table's class, or the fault;
// neither past a key of the root class.
struct Resolved {
    const ViewModelKey* key = nullptr;
    std::string fault;
};
Resolved resolve(const ViewModelKeyTable* table, std::string_view path) {
    std::string_view rest = path;
    while (table) {
        const auto dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        const ViewModelKey* key = table->find(name);
        if (!key) {
            return {nullptr, std::string(path) + ": " + std::string(table->className) +
                                 " has no key " + std::string(name)};
        }
        if (dot == std::string_view::npos) {
            return {key, {}};
        }
        rest = rest.substr(dot + 1);
        // A key of the root class names its class only at run time.
        if (*key->type == typeid(std::shared_ptr<QMKObjectViewModel>)) {
            return {};
        }
        table = linkedTable(*key);
        if (!table) {
            return {nullptr,
                    std::string(path) + ": no key table for the class of " + std::string(name)};
        }
    }
    return {nullptr, std::string(path) + ": the interface names no view model"};
}

// What is wrong with the table's rows against the view model's keys: a key
// path that does not resolve, a flag path that is no flag, a list of
// another class than the row's entries, a text or group key the entries do
// not publish.
std::vector<std::string> tableFaults(InterfaceTable rows, const ViewModelKeyTable* keys) {
    using Kind = InterfaceRow::Kind;
    std::vector<std::string> faults;
    const auto key = [&](const char* path) -> const ViewModelKey* {
        if (!path) {
            return nullptr;
        }
        Resolved resolved = resolve(keys, path);
        if (!resolved.fault.empty()) {
            faults.push_back(resolved.fault);
        }
        return resolved.key;
    };
    for (const InterfaceRow& row : rows) {
        const std::string name = row.name ? row.name : "(unnamed)";
        for (const char* path : {row.hidden, row.enabled, row.labelHidden}) {
            if (const ViewModelKey* flag = key(path);
                flag && flag->kind != KeyKind::Flag && flag->kind != KeyKind::HiddenFlag) {
                faults.push_back(name + ": " + path + " is no flag");
            }
        }
        for (const char* path : {row.limitKey, row.minimumKey, row.maximumKey, row.followKey}) {
            key(path);
        }
        const ViewModelKey* value = key(row.key);
        const ViewModelKey* current = key(row.currentKey);
        if (row.kind == Kind::PopUp || row.kind == Kind::GroupedPopUp) {
            if (!row.entries) {
                faults.push_back(name + ": a pop-up of view models names no entries");
                continue;
            }
            if (value && *value->type != *row.entries->listType) {
                faults.push_back(name + ": " + row.key + " holds no list of " +
                                 std::string(row.entries->className));
            }
            const ViewModelKeyTable* entryKeys = row.entries->keys();
            for (const char* entryKey : {row.textKey, row.childrenKey}) {
                if (entryKey && entryKeys && !entryKeys->find(entryKey)) {
                    faults.push_back(name + ": " + std::string(row.entries->className) +
                                     " has no key " + entryKey);
                }
            }
            if (current && row.indexed && current->kind != KeyKind::Number) {
                faults.push_back(name + ": " + row.currentKey + " holds no index");
            } else if (current && !row.indexed && current->kind != KeyKind::ViewModel) {
                faults.push_back(name + ": " + row.currentKey + " holds no view model");
            }
        }
        if (row.kind == Kind::Table) {
            const ViewModelKeyTable* entryKeys = row.entries ? row.entries->keys() : nullptr;
            if (!row.entries || row.columns.empty()) {
                faults.push_back(name + ": a table names no entries or no columns");
            }
            if (value && row.entries && *value->type != *row.entries->listType) {
                faults.push_back(name + ": " + row.key + " holds no list of " +
                                 std::string(row.entries->className));
            }
            for (const InterfaceColumn& column : row.columns) {
                const bool numbered = column.kind == InterfaceColumn::Kind::Position;
                for (const char* entryKey : {numbered ? nullptr : column.key, column.checkTitleKey,
                                             column.hiddenKey, column.enabledKey}) {
                    if (entryKey && entryKeys && !entryKeys->find(entryKey)) {
                        faults.push_back(name + ": " + std::string(row.entries->className) +
                                         " has no key " + entryKey);
                    }
                }
            }
        }
        if (row.kind == Kind::CheckList) {
            const ViewModelKeyTable* entryKeys = row.entries ? row.entries->keys() : nullptr;
            if (!row.entries || !row.markKey) {
                faults.push_back(name + ": a check list names no entries or no mark");
            }
            if (value && row.entries && *value->type != *row.entries->listType) {
                faults.push_back(name + ": " + row.key + " holds no list of " +
                                 std::string(row.entries->className));
            }
            for (const char* entryKey : {row.textKey, row.markKey, row.markableKey}) {
                if (entryKey && entryKeys && !entryKeys->find(entryKey)) {
                    faults.push_back(name + ": " + std::string(row.entries->className) +
                                     " has no key " + entryKey);
                }
            }
        }
        if ((row.kind == Kind::TextListPopUp || row.kind == Kind::ValueListPopUp ||
             row.kind == Kind::NumberPopUp) &&
            value && value->kind != KeyKind::ValueList) {
            faults.push_back(name + ": " + row.key + " holds no list of values");
        }
    }
    return faults;
}

// A screen reader tells buttons apart by what it reads of them: two push
// buttons of one interface that read alike ("Choose..." beside each of five
// pop-ups, "Delete" under each of two lists, "+" beside two fields) leave its
// user guessing which one acts on what. Buttons the interface names by a
// text bound later (none yet) are left out, and so are buttons hidden by
// different flags (the slot's position and its margins show in turn).
TEST(ShellManifest, NoTwoPushButtonsOfAnInterfaceReadAlike) {
    shelltest::shellTestApplication();
    const auto hiddenBy = [](QWidget* widget) {
        std::string keys;
        for (WidgetBinding* binding : WidgetBinding::bindingsIn(widget)) {
            if (binding->parent() == widget &&
                binding->property() == WidgetBinding::Property::Hidden) {
                keys += binding->keyPathBinding().keyPath() + " ";
            }
        }
        return keys;
    };
    for (const auto& interface : UiFactory::shared().interfaces()) {
        SCOPED_TRACE(interface.name);
        const std::unique_ptr<QWidget> root = UiFactory::shared().load(interface.name);
        ASSERT_NE(root, nullptr);
        std::map<std::pair<QString, std::string>, std::vector<std::string>> byName;
        for (QPushButton* button : root->findChildren<QPushButton*>()) {
            const QString name = button->accessibleName().isEmpty()
                                     ? QString(button->text()).remove(QLatin1Char('&'))
                                     : button->accessibleName();
            if (!name.isEmpty()) {
                byName[{name, hiddenBy(button)}].push_back(button->objectName().toStdString());
            }
        }
        for (const auto& [name, buttons] : byName) {
            EXPECT_EQ(buttons.size(), 1u) << "\"" << name.first.toStdString() << "\" names "
                                          << ::testing::PrintToString(buttons);
        }
    }
}

// A text a screen reader reads as a field (the privacy policy's, a
// comment's) says what it holds: each multi-line text of every interface is
// named, by a label of its own or a name read aloud.
TEST(ShellManifest, EveryMultiLineTextOfAnInterfaceIsNamed) {
    shelltest::shellTestApplication();
    for (const auto& interface : UiFactory::shared().interfaces()) {
        SCOPED_TRACE(interface.name);
        const std::unique_ptr<QWidget> root = UiFactory::shared().load(interface.name);
        ASSERT_NE(root, nullptr);
        std::set<const QWidget*> labelled;
        for (const QLabel* label : root->findChildren<QLabel*>()) {
            labelled.insert(label->buddy());
        }
        for (const QTextEdit* text : root->findChildren<QTextEdit*>()) {
            EXPECT_TRUE(!text->accessibleName().isEmpty() || labelled.count(text) > 0)
                << text->objectName().toStdString() << " has no name";
        }
    }
}

TEST(ShellManifest, EveryRowOfAnInterfaceTableNamesKeysItsViewModelPublishes) {
    shelltest::shellTestApplication();
    const auto table =
        base::StringTable::readFile(platform::applicationStringsFolder() + "/en.strings");
    std::set<std::string> tabled;
    for (const auto& interface : UiFactory::shared().interfaces()) {
        if (interface.rows.empty()) {
            continue;
        }
        tabled.insert(interface.name);
        SCOPED_TRACE(interface.name);
        EXPECT_THAT(tableFaults(interface.rows, interface.viewModelKeys), ::testing::IsEmpty());
        // Each texts' key is in the English table, each named row's control
        // in the tree the interface builds.
        const std::unique_ptr<QWidget> root = UiFactory::shared().load(interface.name);
        for (const InterfaceRow& row : interface.rows) {
            for (const char* textKey :
                 {row.titleKey, row.labelKey, row.accessibleKey, row.toolTipKey, row.forKey}) {
                if (textKey) {
                    EXPECT_NE(table.find(textKey), nullptr) << textKey;
                }
            }
            for (const InterfaceColumn& column : row.columns) {
                EXPECT_NE(table.find(column.titleKey), nullptr) << column.titleKey;
            }
            if (row.name) {
                EXPECT_NE(UiFactory::outlet<QWidget>(root.get(), row.name), nullptr) << row.name;
            }
        }
    }
    // The settings areas are tables.
    for (const char* area :
         {"LayoutSettingsArea", "PrintSettingsArea", "ColorManagementSettingsArea",
          "GWFrameSettingsArea", "TextSettingsArea"}) {
        EXPECT_EQ(tabled.count(area), 1u) << area;
    }
}

constexpr InterfaceColumn kMisnamedColumns[] = {
    {.titleKey = "IDS_DLG_SIZEEDIT_NAME", .key = "name"},
    {.titleKey = "IDS_DLG_SIZELIST_SIZE", .key = "title"},
};

TEST(ShellManifest, TheTableCheckFindsAMisspeltKeyAFlagThatIsNoneAndAListOfAnotherClass) {
    using K = InterfaceRow::Kind;
    const ViewModelKeyTable* keys = &QMKLayoutSettingsAreaViewModel::qmkKeyTable().published;
    struct Case {
        InterfaceRow row;
        std::string fault;
    };
    const Case cases[] = {
        {{.kind = K::CheckBox, .name = "box", .key = "isPortrait"}, "has no key isPortrait"},
        {{.kind = K::CheckBox,
          .name = "box",
          .key = "isPortrate",
          .hidden = "visibilities.isCenterAlignmentHidden"},
         "has no key isCenterAlignmentHidden"},
        {{.kind = K::CheckBox, .name = "box", .key = "isPortrate", .hidden = "centerAlignments"},
         "is no flag"},
        {{.kind = K::Label, .name = "label", .key = "minImageRect_Length100mm.left.txt"},
         "has no key txt"},
        {{.kind = K::PopUp,
          .name = "popUp",
          .key = "marginAlignments",
          .entries = entriesOf<QMKLayoutTypeInfoViewModel>(),
          .textKey = "name",
          .currentKey = "currentMarginAlignment"},
         "holds no list of QMKLayoutTypeInfoViewModel"},
        {{.kind = K::PopUp,
          .name = "popUp",
          .key = "registeredLayoutTypeItems",
          .entries = entriesOf<QMKLayoutTypeInfoViewModel>(),
          .textKey = "title",
          .currentKey = "currentLayoutTypeInfo"},
         "has no key title"},
        {{.kind = K::PopUp,
          .name = "popUp",
          .key = "registeredLayoutTypeItems",
          .entries = entriesOf<QMKLayoutTypeInfoViewModel>(),
          .textKey = "name",
          .currentKey = "currentLayoutTypeInfo",
          .indexed = true},
         "currentLayoutTypeInfo holds no index"},
        {{.kind = K::CheckList,
          .name = "list",
          .key = "registeredLayoutTypeItems",
          .entries = entriesOf<QMKLayoutTypeInfoViewModel>(),
          .textKey = "name"},
         "names no entries or no mark"},
        {{.kind = K::CheckList,
          .name = "list",
          .key = "registeredLayoutTypeItems",
          .entries = entriesOf<QMKLayoutTypeInfoViewModel>(),
          .textKey = "name",
          .markKey = "isMarked"},
         "has no key isMarked"},
        {{.kind = K::Table,
          .name = "table",
          .key = "registeredLayoutTypeItems",
          .entries = entriesOf<QMKLayoutTypeInfoViewModel>(),
          .columns = kMisnamedColumns},
         "has no key title"},
    };
    for (const Case& each : cases) {
        const auto faults = tableFaults(InterfaceTable(&each.row, 1), keys);
        ASSERT_EQ(faults.size(), 1u) << each.fault;
        EXPECT_THAT(faults[0], HasSubstr(each.fault));
    }
    // A sound row passes.
    const InterfaceRow sound{.kind = K::PopUp,
                             .name = "popUp",
                             .key = "registeredLayoutTypeItems",
                             .hidden = "visibilities.isCenterAlignmentsHidden",
                             .entries = entriesOf<QMKLayoutTypeInfoViewModel>(),
                             .textKey = "name",
                             .currentKey = "currentLayoutTypeInfo",
                             .minimumKey = "minImageRect_Length100mm.left.text"};
    EXPECT_THAT(tableFaults(InterfaceTable(&sound, 1), keys), ::testing::IsEmpty());
}

TEST(ShellManifest, TheAboutBoxShowsTheApplicationsIconNameAndVersionWithOneButton) {
    shelltest::shellTestApplication();
    platform::installResourceStrings();
    EXPECT_FALSE(platform::ApplicationImages::path("AppIcon").isEmpty());
    const auto about = QMKApplicationDelegate::makeAboutBox(nullptr);
    EXPECT_EQ(about->iconPixmap().size(), QSize(64, 64));
    EXPECT_EQ(about->text(), QString::fromStdString(platform::resourceString("IDS_MAIN_APPNAME")));
    EXPECT_TRUE(about->informativeText().contains(QStringLiteral("Version " MQT_TEST_APP_VERSION)))
        << about->informativeText().toStdString();
    EXPECT_EQ(about->buttons().size(), 1);
}

} // namespace
} // namespace qmk::ui

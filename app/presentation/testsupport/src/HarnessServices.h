// The platform services the harness puts in place of the machine's: a
// settable clock, the per-test folders, a fixed display, and the message box
// and file dialogs that the test's script answers.
#pragma once

#include "qmk/common/IAppFolders.h"
#include "qmk/common/IClock.h"
#include "qmk/common/IDisplay.h"
#include "qmk/common/IFileDialog.h"
#include "qmk/common/IMessageBox.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace qmk::presentationtest {

// Starts at 2024-01-01 00:00:00 UTC and moves only when the test sets it.
class SettableClock : public common::IClock {
public:
    std::time_t time = 1704067200;

    std::time_t now() const override { return time; }
    bool toLocalTime(std::time_t at, std::tm& out) const override {
        return localtime_r(&at, &out) != nullptr;
    }
    bool toUniversalTime(std::time_t at, std::tm& out) const override {
        return gmtime_r(&at, &out) != nullptr;
    }
};

class TestFolders : public common::IAppFolders {
public:
    explicit TestFolders(std::string folder)
        : folder_(std::move(folder)) {}

    std::string resourceFolder() const override { return folder_ + "/resources"; }
    std::string cacheFolder() const override { return folder_ + "/cache"; }
    std::string runtimeFolder() const override { return folder_ + "/run"; }
    std::string dataFolder() const override { return folder_ + "/data/marquetta"; }
    std::string preferencesFolder() const override { return folder_ + "/config/marquetta"; }

private:
    std::string folder_;
};

// The same display on every machine: no colour space until the test gives one.
class FixedDisplay : public common::IDisplay {
public:
    std::vector<std::uint8_t> profile;

    std::vector<std::uint8_t> mainDisplayProfile() override { return profile; }
};

// Hands every box to the harness.
class ScriptedMessageBox : public common::IMessageBox {
public:
    using Answer = std::function<common::MessageBoxResult(
        view_model::VisualPresentationModel*, const char*, const char*, common::MessageBoxButton,
        common::MessageBoxImage, common::MessageBoxResult)>;

    explicit ScriptedMessageBox(Answer answer)
        : answer_(std::move(answer)) {}

    common::MessageBoxResult show(view_model::VisualPresentationModel* parent, const char* text,
                                  const char* caption, common::MessageBoxButton buttons,
                                  common::MessageBoxImage image,
                                  common::MessageBoxResult defaultResult) override {
        return answer_(parent, text, caption, buttons, image, defaultResult);
    }

private:
    Answer answer_;
};

// Hands every dialog to the harness.
class ScriptedFileDialog : public common::IFileDialog {
public:
    using OpenAnswer =
        std::function<bool(std::vector<std::string>&, const char*, int, const char*, bool)>;
    using SaveAnswer =
        std::function<bool(std::string&, const char*, int, const char*, const char*)>;

    ScriptedFileDialog(OpenAnswer open, SaveAnswer save)
        : open_(std::move(open))
        , save_(std::move(save)) {}

    bool showOpenFileDialog(view_model::VisualPresentationModel*, std::vector<std::string>& files,
                            const char* filter, int& filterIndex, const char* folder,
                            bool allowsMultiple) override {
        return open_(files, filter, filterIndex, folder, allowsMultiple);
    }
    bool showSaveFileDialog(view_model::VisualPresentationModel*, std::string& path,
                            const char* filter, int& filterIndex, const char* folder,
                            const char* defaultType) override {
        return save_(path, filter, filterIndex, folder, defaultType);
    }

private:
    OpenAnswer open_;
    SaveAnswer save_;
};

} // namespace qmk::presentationtest

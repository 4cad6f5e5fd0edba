// The crash marker: an empty file (".alive" in the configuration folder)
// that exists while the application runs. Found at launch, it tells that
// the previous run did not end normally, which is reported once as a usage
// event. It lies on disk, so that it outlives a crash of the machine too.
//
// The application delegate owns one for the whole run, made once launching
// has finished and the program knows it is the only instance; main thread
// only.
#pragma once

#include <string>

namespace qmk::model {

class CrushReporter {
public:
    // Takes the marker's path (UserDataPath::getAlivingFilePath): when the
    // file exists the previous run crashed; otherwise it is created, with
    // its folder. A marker that cannot be created is no error: the run goes
    // on, and the next one cannot tell a crash.
    CrushReporter();
    // A normal end: removes the marker (a failure is not reported).
    ~CrushReporter();
    CrushReporter(const CrushReporter&) = delete;
    CrushReporter& operator=(const CrushReporter&) = delete;

    // Records the event "Fatal" / "Crush" without a value the first time it
    // is called after a crash; nothing otherwise.
    void reportIfNeeds();
    // Removes the marker now.
    void removeAlivingFile();
    // Creates the empty marker unless it exists; false when it cannot be.
    bool createAlivingFile();
    static bool fileExists(const std::string& path);

    bool isCrashed() const { return crashed_; }
    const std::string& alivingFilePath() const { return path_; }

private:
    std::string path_;
    bool crashed_ = false;
    bool reported_ = false;
};

} // namespace qmk::model

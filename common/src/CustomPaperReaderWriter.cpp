// CustomPaperReaderWriter: the file's arguments checked here, the format in
// the installed platform service.
#include "qmk/common/CustomPaperReaderWriter.h"

#include "InstalledServices.h"

namespace qmk::model {

bool CustomPaperReaderWriter::read(const std::string& path, std::vector<CustomPaperInfo>* papers,
                                   unsigned int maxCount) {
    if (maxCount == 0 || papers == nullptr || path.empty()) {
        return false;
    }
    return common::installedCustomPaperFile().read(path, *papers, maxCount);
}

bool CustomPaperReaderWriter::write(const std::string& path,
                                    const std::vector<CustomPaperInfo>& papers) {
    if (path.empty()) {
        return false;
    }
    return common::installedCustomPaperFile().write(path, papers);
}

} // namespace qmk::model

#include "FavoriteInfoSchema.h"

#include "LayoutDataSchema.h"

#include <stdexcept>

namespace qmk::model::favorite {

using common::XmlFormatter;
using common::XmlOptionCData;

void FavoriteInfoSchema::perform(XmlFormatter& f, FavoriteInfoData& data,
                                 const std::string& rootName) {
    f.beginNest(rootName);
    if (f.isReader()) {
        if (f.hasElement("Version")) {
            f.perform(data.version, "Version");
        }
    } else {
        std::string version = FavoriteInfoData::kCurrentVersion;
        f.perform(version, "Version");
    }
    f.perform(data.name, "Name", XmlOptionCData);
    f.perform(data.fileName, "FileName", XmlOptionCData);

    f.beginNest("CurrentType");
    f.perform(data.layoutCategoryType.typeID, "ID");
    f.perform(data.layoutCategoryType.name, "Name", XmlOptionCData);
    f.endNest();

    f.beginNest("PrintSetting");
    f.beginNest("CurrentPaperSize");
    f.perform(data.printSetting.currentPaperSizeID, "ID", XmlOptionCData);
    f.endNest();
    f.endNest();

    LayoutDataSchema::perform(f, data.layout, "Layout");

    f.beginNest("PrintHistory");
    f.perform(data.printHistory.imageFileName, "ImageFileName", XmlOptionCData);
    f.endNest();
    f.endNest();
}

std::shared_ptr<common::XmlDocument> FavoriteInfoSchema::toDocument(const FavoriteInfoData& data,
                                                                    const std::string& rootName) {
    // The writer only reads the record; the schema takes it by reference for
    // both directions.
    FavoriteInfoData copy = data;
    auto f = XmlFormatter::getWriteFormatter();
    perform(f, copy, rootName);
    return f.getDocument();
}

bool FavoriteInfoSchema::fromDocument(const std::shared_ptr<common::XmlDocument>& document,
                                      FavoriteInfoData& data, const std::string& rootName) {
    if (!document) {
        return false;
    }
    // Fields the file does not hold take the values of a new record.
    FavoriteInfoData read;
    try {
        auto f = XmlFormatter::getReadFormatter(document);
        perform(f, read, rootName);
    } catch (const std::invalid_argument&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    } catch (const std::range_error&) {
        return false;
    }
    data = std::move(read);
    return true;
}

} // namespace qmk::model::favorite

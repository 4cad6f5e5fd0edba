// The status document reader, and its status detail and ink items.
#include "dp/discovery/PrintStatusInfo.h"

#include "discovery/DocumentText.h"
#include "discovery/ElementNames.h"
#include "discovery/StatusIcon.h"
#include "dp/discovery/Document.h"
#include "dp/discovery/RAVOStrDPParamConverter.h"

namespace dp::discovery {

using internal::readIcon;

namespace {

using TextPair = PrintStatusInfo::TextPair;

// (text, physicalinputbin) of every element of that name.
std::vector<TextPair> binTexts(const Node& paramSet, const char* name) {
    std::vector<TextPair> pairs;
    // A name may occur several times, once per bin, so all matches are kept in the order they are
    // returned, without merging duplicates.
    for (const std::unique_ptr<Node>& element : paramSet.getElementsByElementName(name)) {
        pairs.emplace_back(element->getElementValue(),
                           internal::attributeOrEmpty(*element, attributeName_PhysicalInputBin));
    }
    return pairs;
}

// Every "ravo:item" below the first element of that name, each read by create.
template <typename T, typename Create>
std::vector<T> items(const Node& paramSet, const char* listName, const char* itemName,
                     Create create) {
    std::vector<T> values;
    // A missing list and a list without items both give an empty vector. Where the difference
    // matters, readStatus fills a ListOptional instead.
    if (const std::unique_ptr<Node> list = paramSet.getFirstElementByElementName(listName)) {
        for (const std::unique_ptr<Node>& item : list->getElementsByElementName(itemName)) {
            values.push_back(create(*item));
        }
    }
    return values;
}

// Builds the whole record from the parameter set. Parts may be missing: each then gets its empty
// or fallback value, and nothing here reports an error.
PrintStatusInfo readStatus(const Node& paramSet) {
    // Stays -1, which is none of the named states, when the document has no status element.
    PrintServiceStatus status = static_cast<PrintServiceStatus>(-1);
    if (const std::unique_ptr<Node> element =
            paramSet.getFirstElementByElementName(elementName_Status)) {
        status = PrintStatusInfo::convertPrintServiceStatus(element->getElementValue());
    }
    const std::vector<StatusDetailInfo> details = items<StatusDetailInfo>(
        paramSet, elementName_StatusDetailList, elementName_Item, StatusDetailInfo::create);

    ListOptional<InputBinStatusInfo> bins;
    if (const std::unique_ptr<Node> list =
            paramSet.getFirstElementByElementName(elementName_InputBinStatus)) {
        for (const std::unique_ptr<Node>& item : list->getElementsByElementName(elementName_Item)) {
            bins.add(InputBinStatusInfo::create(*item));
        }
        // Set for a list without items too, because it records that the element was there.
        // PrintServiceAccessor::receiveInputbinStatus depends on this to choose between an empty
        // list and ResultNoData.
        bins.exists = true;
    }
    const std::vector<TextPair> paperTypes = binTexts(paramSet, elementName_CurrentPaperType);
    const std::vector<TextPair> customPaperTypes =
        binTexts(paramSet, elementName_CurrentCustomPaperType);
    const std::vector<TextPair> paperSizes = binTexts(paramSet, elementName_CurrentPaperSize);
    const std::vector<TextPair> paperSizeWidths =
        binTexts(paramSet, elementName_CurrentPaperSizeWidth);

    ListOptional<TextPair> options;
    if (const std::unique_ptr<Node> list =
            paramSet.getFirstElementByElementName(elementName_InstalledOption)) {
        for (const std::unique_ptr<Node>& item : list->getElementsByElementName(elementName_Item)) {
            options.add(TextPair(item->getElementValue(),
                                 internal::attributeOrEmpty(*item, attributeName_Type)));
        }
        // The same rule as for the input bins: present but empty differs from absent.
        options.exists = true;
    }
    const std::vector<MarkerInfo> markers =
        items<MarkerInfo>(paramSet, elementName_MarkerInfo, elementName_Ink, MarkerInfo::create);
    const std::vector<WasteInkInfo> wasteInks =
        items<WasteInkInfo>(paramSet, elementName_Wasteink, elementName_Item, WasteInkInfo::create);
    // Four of these arguments are lists of TextPair, so the compiler would accept them in the
    // wrong order. Custom paper types come after the input bins, and the widths come last.
    return PrintStatusInfo(status, details, paperTypes, paperSizes, bins, customPaperTypes, options,
                           markers, wasteInks, paperSizeWidths);
}

} // namespace

// The value is preset to -1 and the lookup's return value is ignored, so a keyword outside the
// table comes back as -1, while "idle" gives Idle.
PrintServiceStatus PrintStatusInfo::convertPrintServiceStatus(const std::string& keyword) {
    PrintServiceStatus status = static_cast<PrintServiceStatus>(-1);
    RAVOStrToDPParam(keyword, &status);
    return status;
}

// Opens the document, steps from the root to its first child, finds the parameter set there and
// hands it to readStatus. A default record is returned when one of the checked steps finds
// nothing.
PrintStatusInfo PrintStatusInfo::create(const std::string& path, Result* result) {
    // A local code lets the caller pass null for result. It is copied out after each step that
    // sets it and before the null check, so the failing step's code reaches the caller.
    Result code = ResultSuccess;
    const std::unique_ptr<Document> document = Document::Create(path, &code);
    if (result != nullptr) {
        *result = code;
    }
    if (!document) {
        return PrintStatusInfo();
    }
    const std::unique_ptr<Node> root = document->getRootNode(&code);
    if (result != nullptr) {
        *result = code;
    }
    if (!root) {
        return PrintStatusInfo();
    }
    const std::unique_ptr<Node> contents = root->getFirstChild();
    const std::unique_ptr<Node> paramSet =
        contents->getFirstElementByElementName(elementName_ParamSet);
    if (!paramSet) {
        return PrintStatusInfo();
    }
    return readStatus(*paramSet);
}

// The id and suffix code are read as decimal, severity and error code as hexadecimal: the text
// "10" means 10 in the first two and 16 in the others. A number that cannot be read becomes 0, the
// same as a real 0.
StatusDetailInfo StatusDetailInfo::create(const Node& item) {
    const std::uint32_t id =
        internal::leadingUnsigned(internal::attributeOrEmpty(item, attributeName_ID), 10)
            .value_or(0);
    const std::uint32_t severity =
        internal::leadingUnsigned(internal::firstElementText(item, elementName_Severity), 16)
            .value_or(0);
    std::string summary = internal::firstElementText(item, elementName_Summary);
    const std::uint32_t errorCode =
        internal::leadingUnsigned(internal::firstElementText(item, elementName_ErrorCode), 16)
            .value_or(0);
    const std::uint32_t suffixCode =
        internal::leadingUnsigned(internal::firstElementText(item, elementName_SuffixCode), 10)
            .value_or(0);
    std::vector<std::string> colors;
    // Colors count only below the additional element; without it the list stays empty.
    if (const std::unique_ptr<Node> additional =
            item.getFirstElementByElementName(elementName_Additional)) {
        for (const std::unique_ptr<Node>& color :
             additional->getElementsByElementName(elementName_Color)) {
            colors.push_back(color->getElementValue());
        }
    }
    return StatusDetailInfo(id, severity, std::move(summary), errorCode, suffixCode,
                            std::move(colors));
}

MarkerInfo MarkerInfo::create(const Node& ink) {
    const std::string model = internal::firstElementText(ink, elementName_Model);
    const std::string color = internal::firstElementText(ink, elementName_Color);
    const InkStatusIcon icon = readIcon(ink);
    const std::uint32_t capacity =
        internal::leadingUnsigned(internal::firstElementText(ink, elementName_Capacity), 10)
            .value_or(0);
    // An unreadable level becomes -1 and so stays distinct from a real level of 0. Capacity and
    // order fall back to 0 and do not make that distinction.
    const std::int32_t level =
        internal::leadingSigned(internal::firstElementText(ink, elementName_Level)).value_or(-1);
    const std::string tca = internal::firstElementText(ink, elementName_Tca);
    const std::uint32_t order =
        internal::leadingUnsigned(internal::firstElementText(ink, elementName_Order), 10)
            .value_or(0);
    return MarkerInfo(model, color, icon, capacity, level, tca, order);
}

} // namespace dp::discovery

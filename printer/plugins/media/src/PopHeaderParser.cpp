/*
 * Moves a header of paper types between an XML file and a popHeader struct. Reading collects four
 * single values and one entry per paper element into memory that ReleasePopHeader must free.
 * Writing needs an existing file: it updates or creates the same elements, rebuilds the paper list
 * through AppendPaperType and saves to the same path. Both directions do their work in a lambda,
 * so the document is deleted in one place however the work ends. Missing or empty values do not
 * fail a read but show in its result.
 */
#include "PopHeaderParser.h"

#include "dp/RavoNamespace.h"
#include "dp/plugin/shared/Logging.h"

#include <cinttypes>
#include <cstring>
#include <new>
#include <strings.h>

namespace media {

namespace {

constexpr char kPopHeaderParserUnit[] = "CPopHeaderParser";
constexpr unsigned int kPopHeaderParserFailed = 1;
constexpr unsigned int kPopHeaderParserNotFound = 4;
constexpr unsigned int kPopHeaderParserBadArgument = 6;
constexpr unsigned int kPopHeaderParserMemory = 7;
constexpr unsigned int kNoSingleParamSet = 8;
// This and the next code are not failures: the header is filled and must still be released, but
// some value was missing or had no text.
constexpr unsigned int kAbsent = 10;
constexpr unsigned int kEmpty = 11;

constexpr char kParamSet[] = "//*[name()='ravo:param_set']";
constexpr char kFormatVersion[] = "//*[name()='ravo:db_format_ver']";
constexpr char kProductId[] = "//*[name()='ravo:product_id']";
constexpr char kMaxMediumNum[] = "//*[name()='ravo:max_medium_num']";
constexpr char kDbTime[] = "//*[name()='ravo:pop-db-time']";
constexpr char kPaperTypes[] = "//*[name()='ravo:papertype_info_list']";
constexpr char kPaperType[] = "//*[name()='ravo:papertype_info']";
// Without the leading // this path and the next are relative to the node passed in, so each paper
// finds its own child and not one elsewhere in the document.
constexpr char kVisible[] = "*[name()='ravo:visible']";
constexpr char kChecksum[] = "*[name()='ravo:checksum']";

} // namespace

// Frees with delete[], so the texts and the array must come from new[]. The final memset leaves
// null pointers and a zero count, so a second call finds nothing to free.
void ReleasePopHeader(popHeader* data) {
    if (data == nullptr)
        return;
    delete[] data->formatVersion;
    for (uint32_t i = 0; data->papers != nullptr && i < data->paperCount; ++i)
        delete[] data->papers[i].id;
    delete[] data->papers;
    std::memset(data, 0, sizeof *data);
}

// The header must come in zeroed: fields whose elements are missing keep their old content, and a
// failure after the file is opened releases the pointers found in it. On 0, 10 or 11 the header is
// filled, and 10 wins when values are both missing and empty. A file that does not open gives 1
// and leaves the header untouched.
unsigned int CPopHeaderParser::GetDataFromFile(const char* path, popHeader* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kPopHeaderParserBadArgument;
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return kPopHeaderParserFailed;
    }
    bool absent = false;
    bool empty = false;
    // The value of a selection: true with the text when present and not
    // empty; absence and emptiness are marked; false with *failure set when
    // the read itself failed.
    auto read = [&](const void* node, const char* xpath, bool inElement, std::string* text,
                    unsigned int* failure) {
        const unsigned int got = inElement ? GetElementValueInElementByXPath(node, xpath, *text)
                                           : GetElementValueByXPath(node, xpath, *text);
        if (got == kPopHeaderParserNotFound) {
            absent = true;
            return false;
        }
        if (got != 0) {
            *failure = kPopHeaderParserFailed;
            return false;
        }
        if (text->empty()) {
            empty = true;
            return false;
        }
        return true;
    };

    auto run = [&]() -> unsigned int {
        unsigned int failure = 0;
        std::string text;
        const bool hasVersion = read(document, kFormatVersion, false, &text, &failure);
        if (failure != 0)
            return failure;
        // A missing or empty version still gets an allocated empty text, so null here can only
        // mean that memory ran out.
        if ((data->formatVersion = newTextCopy(hasVersion ? text : std::string())) == nullptr)
            return kPopHeaderParserMemory;
        // False has two meanings, told apart by failure: while it is 0 the value was missing or
        // empty, the field stays as it was and the next one is read.
        if (read(document, kProductId, false, &text, &failure)) {
            uint32_t value = 0;
            // Base 16, the counterpart of the %04X in WriteDataToFile: "001A" gives 26. Text that
            // does not convert fails the whole read, whereas empty text only leads to code 11.
            if (!admbase::string16_to_uint32(text.c_str(), &value))
                return kPopHeaderParserFailed;
            data->productId = value;
        }
        if (failure != 0)
            return failure;
        if (read(document, kMaxMediumNum, false, &text, &failure)) {
            uint32_t value = 0;
            if (!admbase::string10_to_uint32(text.c_str(), &value))
                return kPopHeaderParserFailed;
            data->maxMediumNum = value;
        }
        if (failure != 0)
            return failure;
        if (read(document, kDbTime, false, &text, &failure)) {
            int64_t value = 0;
            if (!admbase::string10_to_int64(text.c_str(), &value))
                return kPopHeaderParserFailed;
            data->dbTime = value;
        }
        if (failure != 0)
            return failure;

        CNodeList papers(*this);
        const unsigned int selected = GetNodes(document, kPaperType, papers.nodes, papers.count);
        // A file without papers is accepted: the array stays null, the count stays 0 and the
        // caller gets 10.
        if (selected == kPopHeaderParserNotFound) {
            absent = true;
            return 0;
        }
        if (selected != 0)
            return kPopHeaderParserFailed;
        // The empty parentheses zero the entries. The count is set before the loop fills them, so
        // a release half-way runs over all entries and finds null ids in those not reached.
        data->papers = new (std::nothrow) paperData[papers.count]();
        if (data->papers == nullptr)
            return kPopHeaderParserMemory;
        data->paperCount = static_cast<uint32_t>(papers.count);
        for (unsigned long i = 0; i < papers.count; ++i) {
            paperData& paper = data->papers[i];
            std::string id;
            const unsigned int got = GetAttributeValue(papers.nodes[i], "id", id);
            if (got == kPopHeaderParserNotFound)
                absent = true;
            else if (got != 0)
                return kPopHeaderParserFailed;
            else if (id.empty())
                empty = true;
            if ((paper.id = newTextCopy(id)) == nullptr)
                return kPopHeaderParserMemory;
            // ON in any letter case gives 1 and any other text 0; a missing or empty element
            // leaves the 0 from the allocation.
            if (read(papers.nodes[i], kVisible, true, &text, &failure))
                paper.visible = ::strcasecmp(text.c_str(), "ON") == 0 ? 1 : 0;
            if (failure != 0)
                return failure;
            if (read(papers.nodes[i], kChecksum, true, &text, &failure)) {
                uint32_t value = 0;
                if (!admbase::string16_to_uint32(text.c_str(), &value))
                    return kPopHeaderParserFailed;
                paper.checksum = value;
            }
            if (failure != 0)
                return failure;
        }
        return 0;
    };
    status = run();
    // The lambda has returned by now, so its node list is destroyed while the document still
    // exists. Deleting the document inside the lambda would turn that order round.
    m_wrapper->XdDeleteDoc(document);
    if (status != 0) {
        ReleasePopHeader(data);
        return status;
    }
    return absent ? kAbsent : (empty ? kEmpty : 0);
}

// Adds one paper under the given list: an element with the id as attribute, then the visible and
// checksum children. After an error the element may be left incomplete in the tree;
// WriteDataToFile then skips saving.
unsigned int CPopHeaderParser::AppendPaperType(void* list, const paperData* paper) const {
    if (list == nullptr || paper == nullptr || m_wrapper == nullptr)
        return 2;
    unsigned int status = 0;
    void* element =
        m_wrapper->XdCreateElement(list, "ravo:papertype_info", dp::kRavoCommonNamespace, &status);
    if (element == nullptr || status != 0)
        return status != 0 ? status : kPopHeaderParserFailed;
    status = m_wrapper->XdSetAttribute(element, "id", paper->id != nullptr ? paper->id : "");
    char checksum[16];
    // Four digits are the minimum, not a limit: 26 becomes "001A" and 0x12345 becomes "12345".
    // Eight digits and the null fit the buffer. It stays unset if the attribute failed, which is
    // why the loop below tests status before using it.
    if (status == 0 && snprintfMac(checksum, sizeof checksum, "%04X", paper->checksum) < 0)
        status = kPopHeaderParserFailed;
    for (const auto& [name, value] :
         {std::pair<const char*, const char*>{"ravo:visible", paper->visible != 0 ? "ON" : "OFF"},
          std::pair<const char*, const char*>{"ravo:checksum", checksum}}) {
        if (status != 0)
            break;
        void* child = m_wrapper->XdCreateElementWithValue(element, name, value,
                                                          dp::kRavoCommonNamespace, 0, &status);
        // A returned node goes to XdDeleteNode whatever the status says. Null with status 0 is
        // turned into an error, or the missing child would pass unnoticed.
        if (child != nullptr)
            m_wrapper->XdDeleteNode(child);
        else if (status == 0)
            status = kPopHeaderParserFailed;
    }
    m_wrapper->XdDeleteNode(element);
    return status;
}

// Works on the file already at path, so elements it does not touch stay in the document. A null
// paper array is accepted only with a count of 0. Null texts are written as empty ones.
unsigned int CPopHeaderParser::WriteDataToFile(const char* path, const popHeader* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr ||
        (data->papers == nullptr && data->paperCount > 0)) {
        logging(kPopHeaderParserUnit, __LINE__, kLogError, kPopHeaderParserBadArgument,
                "parameter error");
        return kPopHeaderParserBadArgument;
    }
    logging(kPopHeaderParserUnit, __LINE__, kLogInfo, 0,
            "WritePopHeaderFile sequence start success");
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        logging(kPopHeaderParserUnit, __LINE__, kLogError, status,
                "fail xmlparser CreateDocByFile");
        return kPopHeaderParserFailed;
    }
    auto run = [&]() -> unsigned int {
        CNodeList paramSets(*this);
        unsigned long count = 0;
        // With no buffer this call only counts. None or several param sets give 8, since new
        // elements need exactly one parent to go under.
        if (m_wrapper->XdSelectNodes(document, kParamSet, nullptr, 0, &count) != 0 || count != 1) {
            logging(kPopHeaderParserUnit, __LINE__, kLogError, kNoSingleParamSet,
                    "fail xmlparser SelectNodes get count XPATH_PARAM_SET");
            return kNoSingleParamSet;
        }
        if (GetNodes(document, kParamSet, paramSets.nodes, paramSets.count) != 0) {
            logging(kPopHeaderParserUnit, __LINE__, kLogError, kPopHeaderParserFailed,
                    "fail xmlparser SelectNodes get XPATH_PARAM_SET");
            return kPopHeaderParserFailed;
        }
        void* paramSet = paramSets.nodes[0];

        char productId[16];
        char dbTime[32];
        char maxMedium[16];
        if (snprintfMac(productId, sizeof productId, "%04X", data->productId) < 0) {
            logging(kPopHeaderParserUnit, __LINE__, kLogError, kPopHeaderParserFailed,
                    "fail parse PRODUCT_ID");
            return kPopHeaderParserFailed;
        }
        // The longest results fit with their nulls: 20 characters for the lowest 64-bit number and
        // 10 digits for the highest 32-bit one.
        if (snprintfMac(dbTime, sizeof dbTime, "%lld", static_cast<long long>(data->dbTime)) < 0 ||
            snprintfMac(maxMedium, sizeof maxMedium, "%u", data->maxMediumNum) < 0)
            return kPopHeaderParserFailed;
        struct Value {
            const char* xpath;
            const char* name;
            const char* value;
            const char* failure;
        };
        const Value values[] = {
            {kFormatVersion, "ravo:db_format_ver",
             data->formatVersion != nullptr ? data->formatVersion : "",
             "fail xmlparser SetElementValueByXPath XPATH_DB_FORMAT_VER"},
            {kProductId, "ravo:product_id", productId,
             "fail xmlparser SetElementValueByXPath PRODUCT_ID"},
            {kDbTime, "ravo:pop-db-time", dbTime,
             "fail xmlparser SetElementValueByXPath XPATH_POP_DB_TIME"},
            {kMaxMediumNum, "ravo:max_medium_num", maxMedium,
             "fail xmlparser SetElementValueByXPath XPATH_MAX_MEDIUM_NUM"},
        };
        // An existing element is changed in place; only the not-found code leads to a new one
        // under the param set, and set is then passed on to take the status of that creation. The
        // log shows the detailed code, while the caller gets 1.
        for (const Value& value : values) {
            unsigned int set = SetElementValueByXPath(document, value.xpath, value.value, 0);
            if (set == kPopHeaderParserNotFound) {
                void* created = m_wrapper->XdCreateElementWithValue(
                    paramSet, value.name, value.value, dp::kRavoCommonNamespace, 0, &set);
                if (created != nullptr)
                    m_wrapper->XdDeleteNode(created);
                else if (set == 0)
                    set = kPopHeaderParserFailed;
            }
            if (set != 0) {
                logging(kPopHeaderParserUnit, __LINE__, kLogError, set, "%s", value.failure);
                return kPopHeaderParserFailed;
            }
        }

        CNodeList lists(*this);
        void* list = nullptr;
        // Marks a list element made here, which has to be passed to XdDeleteNode at the end; one
        // that was found is held by lists instead.
        bool created = false;
        const unsigned int found = GetNodes(document, kPaperTypes, lists.nodes, lists.count);
        if (found == 0) {
            list = lists.nodes[0];
        } else if (found == kPopHeaderParserNotFound) {
            unsigned int made = 0;
            list = m_wrapper->XdCreateElement(paramSet, "ravo:papertype_info_list",
                                              dp::kRavoCommonNamespace, &made);
            if (list == nullptr || made != 0) {
                logging(kPopHeaderParserUnit, __LINE__, kLogError, made,
                        "fail xmlparser SelectNodes get XPATH_PAPER_TYPES");
                return kPopHeaderParserFailed;
            }
            created = true;
        } else {
            logging(kPopHeaderParserUnit, __LINE__, kLogError, found,
                    "fail xmlparser SelectNodes get count XPATH_PAPER_TYPES");
            return kPopHeaderParserFailed;
        }
        unsigned int result = 0;
        // The old entries go first, so the list ends up with exactly the papers of the header, in
        // their order; a count of 0 leaves it empty.
        const unsigned int removed = RemoveAllChildElements(list);
        if (removed != 0) {
            logging(kPopHeaderParserUnit, __LINE__, kLogError, removed,
                    "fail xmlparser RemoveAllChildElements XPATH_PAPER_TYPES");
            // Kept in result instead of returned at once, so that a list made above still reaches
            // its XdDeleteNode call.
            result = kPopHeaderParserFailed;
        }
        for (uint32_t i = 0; result == 0 && i < data->paperCount; ++i) {
            if (AppendPaperType(list, &data->papers[i]) != 0) {
                logging(kPopHeaderParserUnit, __LINE__, kLogError, kPopHeaderParserFailed,
                        "fail xmlparser AppendPaperType XPATH_PAPER_TYPES");
                result = kPopHeaderParserFailed;
            }
        }
        if (created)
            m_wrapper->XdDeleteNode(list);
        if (result != 0)
            return result;
        // Reached only when every change succeeded, so an earlier failure leaves the file on disk
        // as it was.
        return m_wrapper->XdSave(document, path) == 0 ? 0 : kPopHeaderParserFailed;
    };
    status = run();
    m_wrapper->XdDeleteDoc(document);
    logging(kPopHeaderParserUnit, __LINE__, kLogInfo, status,
            "WritePopHeaderFile end (result = %lu)", static_cast<unsigned long>(status));
    return status;
}

} // namespace media

// The input bin capability and its lookups.
#include "dp/discovery/InputBinCapabilityInfo.h"

#include "discovery/DocumentText.h"
#include "discovery/ElementNames.h"
#include "dp/discovery/Node.h"

namespace dp::discovery {

namespace {

// (text, attribute or empty) of every element of that name.
std::vector<InputBinCapabilityInfo::IdNamePair> idNamePairs(const Node& paramSet, const char* name,
                                                            const char* attribute) {
    std::vector<InputBinCapabilityInfo::IdNamePair> pairs;
    for (const std::unique_ptr<Node>& element : paramSet.getElementsByElementName(name)) {
        pairs.emplace_back(element->getElementValue(),
                           internal::attributeOrEmpty(*element, attribute));
    }
    return pairs;
}

using Pair = InputBinCapabilityInfo::IdNamePair;

// The first pair whose key (element or attribute) equals the text.
bool lookUp(const std::vector<Pair>& pairs, const std::string& key, bool byElement,
            std::string* found) {
    for (const Pair& pair : pairs) {
        if ((byElement ? pair.element : pair.attribute) == key) {
            *found = byElement ? pair.attribute : pair.element;
            return true;
        }
    }
    return false;
}

} // namespace

InputBinCapabilityInfo::InputBinCapabilityInfo(const std::vector<std::string>& inputBins,
                                               const std::vector<IdNamePair>& inputBinIds,
                                               const std::vector<IdNamePair>& physicalInputBinIds)
    : inputBins(inputBins)
    , inputBinIds(inputBinIds)
    , physicalInputBinIds(physicalInputBinIds) {}

InputBinCapabilityInfo InputBinCapabilityInfo::create(const Node& paramSet) {
    std::vector<std::string> bins;
    if (const std::unique_ptr<Node> element =
            paramSet.getFirstElementByElementName(elementName_inputBin)) {
        bins = element->getElementValue(',');
    }
    return InputBinCapabilityInfo(
        bins, idNamePairs(paramSet, elementName_inputBinId, attributeName_inputBin),
        idNamePairs(paramSet, elementName_physicalInputBinId, attributeName_physicalInputBin));
}

bool InputBinCapabilityInfo::findInputBin(const std::string& inputBinId,
                                          std::string* inputBin) const {
    return lookUp(inputBinIds, inputBinId, true, inputBin);
}

bool InputBinCapabilityInfo::findInputBinId(const std::string& inputBin,
                                            std::string* inputBinId) const {
    return lookUp(inputBinIds, inputBin, false, inputBinId);
}

bool InputBinCapabilityInfo::findPhysicalInputBinId(const std::string& physicalInputBin,
                                                    std::string* physicalInputBinId) const {
    return lookUp(physicalInputBinIds, physicalInputBin, false, physicalInputBinId);
}

std::vector<std::string>
InputBinCapabilityInfo::findInputBinIds(const std::vector<std::string>& names) const {
    std::vector<std::string> ids;
    for (const std::string& name : names) {
        std::string id;
        if (findInputBinId(name, &id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace dp::discovery

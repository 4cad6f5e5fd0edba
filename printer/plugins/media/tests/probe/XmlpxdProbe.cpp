// An XML component for the binding's tests: every function of the DOM set
// as a stub that does nothing, except the one MQT_PROBE_WITHOUT_<name> leaves
// out. Only the names are looked at.
extern "C" {

#ifndef MQT_PROBE_WITHOUT_CreateDocByBin
__attribute__((visibility("default"))) void* CreateDocByBin() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_CreateDocByFile
__attribute__((visibility("default"))) void* CreateDocByFile() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_CreateNewDoc
__attribute__((visibility("default"))) void* CreateNewDoc() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_DeleteDoc
__attribute__((visibility("default"))) void* DeleteDoc() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetXMLandAppDataBin
__attribute__((visibility("default"))) void* GetXMLandAppDataBin() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_Save
__attribute__((visibility("default"))) void* Save() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetAppData
__attribute__((visibility("default"))) void* GetAppData() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_SetAppData
__attribute__((visibility("default"))) void* SetAppData() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_DeleteNode
__attribute__((visibility("default"))) void* DeleteNode() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetDocumentElement
__attribute__((visibility("default"))) void* GetDocumentElement() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_CreateElement
__attribute__((visibility("default"))) void* CreateElement() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_CreateElementWithValue
__attribute__((visibility("default"))) void* CreateElementWithValue() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetElementsByElementName
__attribute__((visibility("default"))) void* GetElementsByElementName() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetAllChildElements
__attribute__((visibility("default"))) void* GetAllChildElements() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetFirstChild
__attribute__((visibility("default"))) void* GetFirstChild() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetNextSibling
__attribute__((visibility("default"))) void* GetNextSibling() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetParentNode
__attribute__((visibility("default"))) void* GetParentNode() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_CloneElement
__attribute__((visibility("default"))) void* CloneElement() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetElementName
__attribute__((visibility("default"))) void* GetElementName() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_AppendChild
__attribute__((visibility("default"))) void* AppendChild() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_RemoveElement
__attribute__((visibility("default"))) void* RemoveElement() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_ReplaceChild
__attribute__((visibility("default"))) void* ReplaceChild() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_SetElementValue
__attribute__((visibility("default"))) void* SetElementValue() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetElementValue
__attribute__((visibility("default"))) void* GetElementValue() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetElementText
__attribute__((visibility("default"))) void* GetElementText() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_NodeHasCData
__attribute__((visibility("default"))) void* NodeHasCData() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetAttributes
__attribute__((visibility("default"))) void* GetAttributes() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetAttributeName
__attribute__((visibility("default"))) void* GetAttributeName() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_GetAttributeValue
__attribute__((visibility("default"))) void* GetAttributeValue() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_PutAttributeValue
__attribute__((visibility("default"))) void* PutAttributeValue() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_RemoveAttribute
__attribute__((visibility("default"))) void* RemoveAttribute() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_SetAttribute
__attribute__((visibility("default"))) void* SetAttribute() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_SelectNodes
__attribute__((visibility("default"))) void* SelectNodes() {
    return nullptr;
}
#endif
#ifndef MQT_PROBE_WITHOUT_SelectNodesInElement
__attribute__((visibility("default"))) void* SelectNodesInElement() {
    return nullptr;
}
#endif
}

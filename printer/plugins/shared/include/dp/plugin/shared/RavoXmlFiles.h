// RAVO command files through the XML component's xp* functions: read into
// parameters, their service and operation, a simple document written, and
// the component loaded under its lock.
#pragma once

#include "dp/XmlpxdInterface.h"
#include "dp/plugin/shared/RavoRequest.h"

#include <cstdint>
#include <string>

// Reads the parameter set's elements of a RAVO file, in document order; 0 or 1.
uint32_t readRavoXml(const char* path, node_list* list);
// The service type and operation name of a RAVO file; 0, 1, or 8 when missing.
uint32_t readServiceOperation(const char* path, std::string* service, std::string* operation);
// Writes a RAVO document of the operation with an empty parameter set to a
// new file at path; 0, 1, or 7, 31, 33, 34, 35 for the write's failures.
uint32_t generateSimpleRavo(const char* service, const char* operation, const char* path);
node_t copyNode(const xpnodeinfo_t* info);

// Loads the XML component under the lock "xmlpxd" and fetches the functions
// asked for (each out pointer may be null); null when any is missing.
void* loadXmlLib(dp::xmlpxd::XpCreateDocFunction* createDoc,
                 dp::xmlpxd::XpXPathSelectNodesFunction* selectNodes,
                 dp::xmlpxd::XpReadNodeFunction* readNode, dp::xmlpxd::XpCloseDocFunction* closeDoc,
                 dp::xmlpxd::XpGetLastErrorFunction* getLastError,
                 dp::xmlpxd::XpSerializeDocFunction* serializeDoc,
                 dp::xmlpxd::XpListGetNextFunction* listGetNext);
void unloadXmlLib(void* handle);
void* ivseq_LoadLibrary(const char* path);
void ivseq_FreeLibrary(void* handle);
uint32_t ivseq_GetLastError();

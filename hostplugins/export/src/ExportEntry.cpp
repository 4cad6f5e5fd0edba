// The export module's entry point. It writes no file: run by the automation
// plug-in's export event, it answers the hand-off's request record.
#include "PSCommunicator.h"
#include "PSExportInterface.h"
#include "pshost/PSHostCalls.h"

#include <exception>

namespace {

using namespace qmk::hostplugin;

// The globals block the module keeps in the host's data slot.
struct ExportGlobals {
    std::int16_t* result;
    PSExportBlock* block;
    std::intptr_t* data;
};

const PSBasicSuite* gBasicSuite = nullptr;

PSCommunicationParam* findRequesterParam() {
    return PSCommunicator::communicationParam();
}

// The slot holds a host handle stored as an integer: 0 means none yet, so the first call allocates
// the block and later calls lock the same one. Null when a pointer is missing or the host gives no
// handle; after a non-null result the handle is locked, and PluginMain unlocks it.
ExportGlobals* lockGlobals(PSExportBlock* block, std::intptr_t* data) {
    if (!block || !block->handleProcs || !data) {
        return nullptr;
    }
    if (*data == 0) {
        PSHandle handle = block->handleProcs->newHandle(sizeof(ExportGlobals));
        if (!handle) {
            return nullptr;
        }
        *data = reinterpret_cast<std::intptr_t>(handle);
    }
    return static_cast<ExportGlobals*>(block->handleProcs->lock(reinterpret_cast<PSHandle>(*data)));
}

} // namespace

extern "C" __attribute__((visibility("default"))) void
PluginMain(std::int16_t selector, PSExportBlock* block, std::intptr_t* data, std::int16_t* result) {
    // About returns before any use of block, data or result, so they may be null here.
    if (selector == kPSExportAbout) {
        return;
    }
    // Exceptions stop here and become kPSFailed instead of crossing the C entry point into the
    // host.
    try {
        if (block) {
            gBasicSuite = block->basic;
        }
        ExportGlobals* globals = lockGlobals(block, data);
        if (!globals) {
            if (result) {
                *result = kPSOutOfMemory;
            }
            return;
        }
        *globals = ExportGlobals{result, block, data};
        // Other selectors do no more than refresh the globals and the suite pointer.
        if (selector == kPSExportStart) {
            PSExportInterface().execute(block, &findRequesterParam);
        }
        if (*data != 0) {
            block->handleProcs->unlock(reinterpret_cast<PSHandle>(*data));
        }
    } catch (...) {
        if (result) {
            *result = kPSFailed;
        }
    }
}

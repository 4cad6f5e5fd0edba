// Cuts the bytes of one connection into command documents, the application
// data after each (as long as its "ravo:datasize" says), zero bytes between
// documents (keep-alives) and stray bytes.
#pragma once

#include "printeremu/Record.h"

#include <cstdint>
#include <vector>

namespace printeremu {

class CommandStream {
public:
    struct Item {
        enum Kind { KeepAlive, CommandDocument, Stray } kind;
        Command command;            // for CommandDocument
        std::vector<uint8_t> bytes; // every byte of the item as it came
    };

    // Takes more bytes; complete items are appended to out.
    void feed(const uint8_t* data, size_t size, std::vector<Item>* out);
    // The link ended: a document or packet still open is handed out as it
    // stands (a packet then falls short of its data size).
    void finish(std::vector<Item>* out);

private:
    enum class State { Between, Document, Packet };
    void run(std::vector<Item>* out);

    State state_ = State::Between;
    std::vector<uint8_t> buffer_;
    Item current_{};
};

} // namespace printeremu

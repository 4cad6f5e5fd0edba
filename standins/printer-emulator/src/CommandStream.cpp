/*
 * Bytes of a link arrive in pieces of any size, so a small state machine buffers them and hands
 * out an item once its end is known. feed() appends and runs the machine; finish() runs it once
 * more, gives out what is still open and resets it for a new stream. State moves from between
 * documents to a document, then to its packet if the document declares data, and back. One object
 * must therefore see the bytes of a single stream in order. The rest are lookups over commands and
 * records.
 */
#include "CommandStream.h"

#include "Xml.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace printeremu {

namespace {

constexpr std::string_view kDocumentEnd = "</cmd>";
constexpr std::string_view kDeclaration = "<?xml";
// A document that has not ended after this many bytes is taken as stray.
constexpr size_t kLongestDocument = 1u << 20;

// Returns an offset from the start of bytes, not from "from". The length test comes first because
// the subtraction after it is unsigned and would wrap for a buffer shorter than the text.
size_t find(const std::vector<uint8_t>& bytes, std::string_view what, size_t from) {
    if (bytes.size() < what.size() || from > bytes.size() - what.size())
        return std::string::npos;
    const auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(),
                                what.begin(), what.end());
    return it == bytes.end() ? std::string::npos : static_cast<size_t>(it - bytes.begin());
}

// Missing, non-numeric or over-long sizes count as 0, so no packet is awaited. Nineteen digits are
// at most 9999999999999999999, which fits 64 bits, so stoull cannot throw; twenty digits might
// not.
uint64_t dataSizeOf(const Command& command) {
    const std::string text = command.value("ravo:datasize");
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 19)
        return 0;
    return std::stoull(text);
}

} // namespace

void CommandStream::feed(const uint8_t* data, size_t size, std::vector<Item>* out) {
    buffer_.insert(buffer_.end(), data, data + size);
    run(out);
}

void CommandStream::finish(std::vector<Item>* out) {
    run(out);
    if (state_ == State::Document && !buffer_.empty()) {
        Item stray{Item::Stray, {}, std::move(buffer_)};
        out->push_back(std::move(stray));
    } else if (state_ == State::Packet) {
        // run() took every byte there was into the packet.
        const auto& data = current_.command.appData;
        // Until a packet closes, its data is only in appData; bytes holds just the document, so
        // the data is joined on here.
        current_.bytes.insert(current_.bytes.end(), data.begin(), data.end());
        out->push_back(std::move(current_));
    }
    buffer_.clear();
    state_ = State::Between;
    current_ = Item{};
}

// Loops until the buffered bytes can't complete another item, so one call may yield several items
// or none.
void CommandStream::run(std::vector<Item>* out) {
    for (;;) {
        switch (state_) {
        case State::Between: {
            size_t used = 0;
            while (used < buffer_.size() && buffer_[used] != '<') {
                if (buffer_[used] == 0) {
                    out->push_back(Item{Item::KeepAlive, {}, {0}});
                    ++used;
                    continue;
                }
                // Bytes outside any document, up to the next zero or '<'.
                size_t end = used;
                while (end < buffer_.size() && buffer_[end] != 0 && buffer_[end] != '<')
                    ++end;
                // For "ab", a zero and "<", this gives out "ab", the next pass a keep-alive, and
                // the "<" stays to open a document.
                out->push_back(
                    Item{Item::Stray,
                         {},
                         std::vector<uint8_t>(buffer_.begin() + static_cast<std::ptrdiff_t>(used),
                                              buffer_.begin() + static_cast<std::ptrdiff_t>(end))});
                used = end;
            }
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(used));
            if (buffer_.empty())
                return;
            state_ = State::Document;
            break;
        }
        case State::Document: {
            const size_t end = find(buffer_, kDocumentEnd, 0);
            if (end == std::string::npos) {
                // Tested only when no end was found, so a longer document that arrives with its
                // end is still accepted.
                if (buffer_.size() > kLongestDocument) {
                    out->push_back(Item{Item::Stray, {}, std::move(buffer_)});
                    buffer_.clear();
                    state_ = State::Between;
                }
                return;
            }
            const size_t length = end + kDocumentEnd.size();
            current_ = Item{Item::CommandDocument, {}, {}};
            current_.bytes.assign(buffer_.begin(),
                                  buffer_.begin() + static_cast<std::ptrdiff_t>(length));
            current_.command.document.assign(current_.bytes.begin(), current_.bytes.end());
            parseCommand(current_.command.document, &current_.command);
            current_.command.declaredDataSize = dataSizeOf(current_.command);
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(length));
            if (current_.command.declaredDataSize == 0) {
                out->push_back(std::move(current_));
                current_ = Item{};
                state_ = State::Between;
            } else {
                state_ = State::Packet;
            }
            break;
        }
        case State::Packet: {
            auto& data = current_.command.appData;
            // Cannot wrap: this state is entered with a nonzero size and no data, and kept only
            // while data is short of that size.
            const uint64_t wanted = current_.command.declaredDataSize - data.size();
            const size_t take = static_cast<size_t>(std::min<uint64_t>(wanted, buffer_.size()));
            const size_t before = data.size();
            data.insert(data.end(), buffer_.begin(),
                        buffer_.begin() + static_cast<std::ptrdiff_t>(take));
            buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(take));
            // A packet shorter than its data size runs into the next
            // document: it ends where that document's declaration begins.
            const size_t from =
                before >= kDeclaration.size() ? before - kDeclaration.size() + 1 : 0;
            // The declaration may be split between two feeds, so the search steps back four bytes.
            // With 100 bytes already held it starts at 96, finding "<?xm" at 96 to 99 and "l" at
            // 100.
            const size_t next = find(data, kDeclaration, from);
            if (next != std::string::npos) {
                // The next document's bytes go back to the front, ahead of what is still buffered,
                // to keep stream order.
                buffer_.insert(buffer_.begin(), data.begin() + static_cast<std::ptrdiff_t>(next),
                               data.end());
                data.resize(next);
            } else if (data.size() < current_.command.declaredDataSize) {
                return; // more to come, or finish() hands the short packet out
            }
            current_.bytes.insert(current_.bytes.end(), data.begin(), data.end());
            out->push_back(std::move(current_));
            current_ = Item{};
            state_ = State::Between;
            break;
        }
        }
    }
}

// Looks at top-level parameters only, not their children. The pointer refers into params and lasts
// no longer than its elements.
const Element* Command::param(const std::string& name) const {
    for (const auto& element : params)
        if (element.name == name)
            return &element;
    return nullptr;
}

std::string Command::value(const std::string& name) const {
    const Element* element = param(name);
    return element ? element->text : std::string();
}

uint64_t Record::sheetsPrinted() const {
    uint64_t sheets = 0;
    for (const JobRecord& job : jobs) {
        if (job.service == "print" && job.state == JobState::Completed) {
            // Two pages with three copies add 6; with copies at 0 they add 2. A job without
            // rebuilt pages adds nothing.
            sheets += uint64_t{job.stream.pages.size()} * (job.copies == 0 ? 1 : job.copies);
        }
    }
    return sheets;
}

// The pointers refer into this record's commands, so keep the record alive and its list unchanged
// while using them.
std::vector<const Command*> Record::commandsNamed(const std::string& operation) const {
    std::vector<const Command*> found;
    for (const auto& record : commands)
        if (record.command.operation == operation)
            found.push_back(&record.command);
    return found;
}

} // namespace printeremu

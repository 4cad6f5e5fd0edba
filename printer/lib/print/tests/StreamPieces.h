// Cuts a command stream into its documents and the packets after SendData,
// for looking at what the builder wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dp::print::test {

struct Piece {
    std::string document;
    std::string operation;
    std::vector<std::uint8_t> packet; // after a SendData
};

inline std::string elementText(const std::string& document, const std::string& name) {
    const std::string open = "<" + name + ">";
    const auto at = document.find(open);
    if (at == std::string::npos)
        return {};
    const auto from = at + open.size();
    return document.substr(from, document.find("</" + name + ">", from) - from);
}

// False when the bytes are not documents and announced packets only.
inline bool cutStream(const std::vector<std::uint8_t>& bytes, std::vector<Piece>* pieces) {
    const std::string text(bytes.begin(), bytes.end());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.compare(pos, 5, "<?xml") != 0)
            return false;
        const auto end = text.find("</cmd>", pos);
        if (end == std::string::npos)
            return false;
        Piece piece;
        piece.document = text.substr(pos, end + 6 - pos);
        piece.operation = elementText(piece.document, "ravo:operation");
        pos = end + 6;
        if (piece.operation == "SendData") {
            const std::size_t size = std::stoul(elementText(piece.document, "ravo:datasize"));
            if (text.size() - pos < size)
                return false;
            piece.packet.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                                bytes.begin() + static_cast<std::ptrdiff_t>(pos + size));
            pos += size;
        }
        pieces->push_back(std::move(piece));
    }
    return true;
}

} // namespace dp::print::test

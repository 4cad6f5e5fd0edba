// The tetrahedral interpolator: work record, per-axis reference tables and
// the interpolation variants per input depth and output type.
#include "qzmqtcc/FSHApi.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

// Interpolates three-channel samples through a node table by splitting each grid cell into
// tetrahedra. FSHAlloc builds a work record with per-axis tables that map an input value straight
// to its cell and its place in it; FSHExec checks the record's format word and picks the tetra
// instance for the sample and output types. FSHTable uses only the record's node counts and type
// to reorder a node table. The record lives behind the caller's slot from FSHAlloc until FSHFree,
// and the node table itself is passed to each call and not stored.
constexpr uint32_t kFshTag = 0x4D465348; // "HSFM" in memory
constexpr uint32_t kInput8 = 0x80000000;
constexpr uint32_t kInput16 = 0x40000000;
// Set by FSHAlloc only together with kFshNoWidthTables.
constexpr uint32_t kAxesEqualOutputs = 0x00010000;

// Held in a zeroed block of kFshWorkSize bytes, so pointers not yet filled are null and FSHFree
// can release a half-built record. Several axes may point at the same cell, offset and width
// arrays; ownsTables marks the one that frees them.
struct FshWork {
    uint32_t tag;
    uint32_t format; // effective format word
    int32_t outputs;
    uint32_t entries; // reference-table entries per axis: 256 or 65536
    uint32_t nodes[3];
    uint32_t strides[3];
    uint16_t* cell[3];
    uint16_t* offset[3];
    uint16_t* width[3];
    // Evenly divided positions built by the record itself.
    uint16_t* ownPositions[3];
    // The axis owns its reference tables (false when it shares an earlier axis's).
    uint8_t ownsTables[3];
};
static_assert(sizeof(FshWork) <= kFshWorkSize);

// Gives null for a null slot, an empty slot or a block without the tag, which the entry points
// turn into -1.
FshWork* fshWorkOf(void** slot) {
    if (slot == nullptr || *slot == nullptr)
        return nullptr;
    auto* w = static_cast<FshWork*>(*slot);
    return w->tag == kFshTag ? w : nullptr;
}

// Evenly divided node positions for input bits 8..16.
bool setGridData(uint32_t nodes, uint32_t bits, uint16_t* positions) {
    if (bits < 8 || bits > 16 || nodes < 2)
        return false;
    // The 64-bit type keeps k * full from overflowing. For 17 nodes and 8 bits the positions are
    // 0, 16, ... 240, and the last is 255 rather than 256 so that it is a real input value.
    const uint64_t full = uint64_t{1} << bits;
    for (uint32_t k = 0; k + 1 < nodes; ++k)
        positions[k] = static_cast<uint16_t>(k * full / (nodes - 1));
    positions[nodes - 1] = static_cast<uint16_t>(full - 1);
    return true;
}

// Cell index, offset and width (or the 10-bit fraction when there is no
// width table) for every input value up to the last position.
bool setGridRefTable(uint32_t nodes, const uint16_t* pos, uint32_t entries, uint16_t* cell,
                     uint16_t* offset, uint16_t* width) {
    if (nodes < 2)
        return false;
    // Strictly rising positions guarantee a nonzero cell width. This also refuses evenly divided
    // grids with more nodes than input values, whose positions repeat.
    for (uint32_t k = 0; k + 1 < nodes; ++k)
        if (pos[k] >= pos[k + 1])
            return false;
    // The fill below writes up to the last position, so that has to lie inside the tables.
    if (pos[nodes - 1] >= entries)
        return false;
    uint32_t k = 0;
    for (uint32_t v = 0; v <= pos[nodes - 1]; ++v) {
        // k only moves forward, as v rises. A value on an inner node starts the next cell, but the
        // bound keeps k at nodes - 2 or less, so the last position stays in the last cell with
        // offset equal to width. With 17 nodes and 8 bits, 40 gives cell 2, offset 8, width 16,
        // and 255 gives cell 15, offset 15, width 15.
        while (k + 2 < nodes && v >= pos[k + 1])
            ++k;
        const uint32_t w = static_cast<uint32_t>(pos[k + 1] - pos[k]);
        // Values below the first position count as lying on it.
        const uint32_t off = v < pos[k] ? 0 : v - pos[k];
        cell[v] = static_cast<uint16_t>(k);
        if (width != nullptr) {
            offset[v] = static_cast<uint16_t>(off);
            width[v] = static_cast<uint16_t>(w);
        } else {
            // The fraction runs from 0 to 1024 inclusive; 1024 occurs at the last position.
            offset[v] = static_cast<uint16_t>(off * 1024 / w);
        }
    }
    return true;
}

// FSHAlloc stores the type bits unchecked, so FSHExec relies on this test and FSHTable on a size
// of 0 from typeSize.
bool isOutputType(uint32_t type) {
    return type == kFshU8 || type == kFshU16 || type == kFshS16 || type == kFshU32 ||
           type == kFshS32 || type == kFshDouble;
}

size_t typeSize(uint32_t type) {
    switch (type) {
    case kFshU8:
        return 1;
    case kFshU16:
    case kFshS16:
        return 2;
    case kFshU32:
    case kFshS32:
        return 4;
    case kFshDouble:
        return 8;
    default:
        return 0;
    }
}

template <class Out> Out convertValue(double v) {
    if constexpr (std::is_floating_point_v<Out>)
        return v;
    else
        return static_cast<Out>(v); // truncated toward zero
}

// Takes the three fractions within the cell and blends four of its eight corners. Steps count
// elements of In and Out, not bytes, and the node table has the same type as the output. All three
// axes need width tables, and null pointers are refused even when count is 0.
template <class In, class Out>
int tetra(const FshWork& w, const In* in, Out* out, const Out* table, uint32_t count,
          uint32_t inStep, uint32_t outStep) {
    if (in == nullptr || out == nullptr || table == nullptr)
        return -1;
    for (int a = 0; a < 3; ++a)
        if (w.cell[a] == nullptr || w.offset[a] == nullptr || w.width[a] == nullptr ||
            w.strides[a] == 0)
            return -1;
    if (count == 0)
        return 0;
    const int n = w.outputs;
    // Strides count nodes; multiplying by the outputs turns them into element distances to the
    // neighbour along each axis.
    const size_t s0 = size_t{w.strides[0]} * n;
    const size_t s1 = size_t{w.strides[1]} * n;
    const size_t s2 = size_t{w.strides[2]} * n;
    for (uint32_t p = 0; p < count; ++p) {
        size_t base = 0;
        double f[3];
        for (int a = 0; a < 3; ++a) {
            const uint32_t v = in[a];
            base += size_t{w.cell[a][v]} * w.strides[a];
            // A fraction of 1 is possible at the last position, which reaches the far node without
            // stepping beyond the table.
            f[a] = static_cast<double>(w.offset[a][v]) / static_cast<double>(w.width[a][v]);
        }
        const Out* v000 = table + base * n;
        const double f0 = f[0], f1 = f[1], f2 = f[2];
        // Pick the tetrahedron; the corners and weights in the order summed.
        const Out* c1;
        const Out* c2;
        double w0, w1, w2, w3;
        // The path goes from v000 to v111, stepping along the axis with the largest fraction
        // first. The weights are differences of the sorted fractions and sum to 1: f = (0.5, 0.25,
        // 0.125) gives 0.5, 0.25, 0.125, 0.125 on v000, +s0, +s0+s1 and v111. On ties the corner
        // that differs between branches has weight 0, so either branch gives the same result.
        if (f0 >= f1) {
            if (f1 >= f2) {
                w0 = 1 - f0, w1 = f0 - f1, w2 = f1 - f2, w3 = f2;
                c1 = v000 + s0, c2 = v000 + s0 + s1;
            } else if (f0 > f2) {
                w0 = 1 - f0, w1 = f0 - f2, w2 = f2 - f1, w3 = f1;
                c1 = v000 + s0, c2 = v000 + s0 + s2;
            } else {
                w0 = 1 - f2, w1 = f2 - f0, w2 = f0 - f1, w3 = f1;
                c1 = v000 + s2, c2 = v000 + s0 + s2;
            }
        } else if (f1 >= f2) {
            if (f2 >= f0) {
                w0 = 1 - f1, w1 = f1 - f2, w2 = f2 - f0, w3 = f0;
                c1 = v000 + s1, c2 = v000 + s1 + s2;
            } else {
                w0 = 1 - f1, w1 = f1 - f0, w2 = f0 - f2, w3 = f2;
                c1 = v000 + s1, c2 = v000 + s0 + s1;
            }
        } else {
            w0 = 1 - f2, w1 = f2 - f1, w2 = f1 - f0, w3 = f0;
            c1 = v000 + s2, c2 = v000 + s1 + s2;
        }
        const Out* v111 = v000 + s0 + s1 + s2;
        for (int c = 0; c < n; ++c) {
            const double r = w0 * static_cast<double>(v000[c]) + w1 * static_cast<double>(c1[c]) +
                             w2 * static_cast<double>(c2[c]) + w3 * static_cast<double>(v111[c]);
            out[c] = convertValue<Out>(r);
        }
        in += inStep;
        out += outStep;
    }
    return 0;
}

// Turns the type code into a concrete output type; input and output pointers must be aligned for
// the types chosen.
template <class In>
int tetraFor(const FshWork& w, uint32_t type, const void* in, void* out, const void* table,
             uint32_t count, uint32_t inStep, uint32_t outStep) {
    const auto* src = static_cast<const In*>(in);
    switch (type) {
    case kFshU8:
        return tetra(w, src, static_cast<uint8_t*>(out), static_cast<const uint8_t*>(table), count,
                     inStep, outStep);
    case kFshU16:
        return tetra(w, src, static_cast<uint16_t*>(out), static_cast<const uint16_t*>(table),
                     count, inStep, outStep);
    case kFshS16:
        return tetra(w, src, static_cast<int16_t*>(out), static_cast<const int16_t*>(table), count,
                     inStep, outStep);
    case kFshU32:
        return tetra(w, src, static_cast<uint32_t*>(out), static_cast<const uint32_t*>(table),
                     count, inStep, outStep);
    case kFshS32:
        return tetra(w, src, static_cast<int32_t*>(out), static_cast<const int32_t*>(table), count,
                     inStep, outStep);
    case kFshDouble:
        return tetra(w, src, static_cast<double*>(out), static_cast<const double*>(table), count,
                     inStep, outStep);
    default:
        return -1;
    }
}

} // namespace

extern "C" {

// Returns 0, -1 for bad arguments or -2 when memory runs out. The record goes into the slot before
// the parameters are checked, so after most failures it is still there and must be released with
// FSHFree before the slot can be used again.
int FSHAlloc(void** slot, const FSHPARAM* param) {
    if (slot == nullptr || param == nullptr || *slot != nullptr)
        return -1;
    auto* w = static_cast<FshWork*>(std::calloc(1, kFshWorkSize));
    if (w == nullptr)
        return -2;
    *slot = w;
    w->tag = kFshTag;

    const uint32_t fmt = param->format;
    const uint32_t type = fmt & 0x1F;
    const uint32_t bits = param->inputBits;
    uint32_t effective = fmt;
    if (bits >= 1 && bits <= 8)
        effective |= kInput8;
    else if (bits >= 9 && bits <= 16)
        effective |= kInput16;
    else
        return -1;
    // 32-bit and double outputs get width tables even if the caller asked for none, so their
    // fractions are not cut to 10 bits.
    if (type == kFshU32 || type == kFshS32 || type == kFshDouble)
        effective &= ~uint32_t{kFshNoWidthTables};
    const bool present[3] = {(fmt & kFshAxis0) != 0, (fmt & kFshAxis1) != 0,
                             (fmt & kFshAxis2) != 0};
    const int axes = int{present[0]} + int{present[1]} + int{present[2]};
    if ((effective & kFshNoWidthTables) && axes == param->outputs)
        effective |= kAxesEqualOutputs;
    w->format = effective;
    w->outputs = param->outputs;
    // The tables cover the full range of the sample type, so tetra can index them with any uint8_t
    // or uint16_t without a bounds check.
    w->entries = bits <= 8 ? 256u : 65536u;
    w->nodes[0] = param->nodes0;
    w->nodes[1] = param->nodes1;
    w->nodes[2] = param->nodes2;
    // Axis 2 varies fastest. For three axes of 17 nodes the strides are 289, 17 and 1.
    w->strides[2] = 1;
    w->strides[1] = param->nodes2;
    w->strides[0] = axes == 3 ? uint32_t{param->nodes1} * param->nodes2 : param->nodes1;
    if (!present[0] || param->outputs <= 0)
        return -1;

    const uint16_t* positions[3] = {param->positions0, param->positions1, param->positions2};
    const bool widths = (effective & kFshNoWidthTables) == 0;
    for (int a = 0; a < 3; ++a) {
        if (!present[a])
            continue;
        if (w->nodes[a] < 2)
            return -1;
        // Axes with the same node count and positions share one set of tables.
        int shared = -1;
        // Positions are compared by pointer, not by content. Two null pointers match, so evenly
        // divided axes with equal node counts share as well.
        for (int b = 0; b < a; ++b)
            if (present[b] && w->nodes[b] == w->nodes[a] && positions[b] == positions[a] &&
                w->cell[b] != nullptr)
                shared = b;
        if (shared >= 0) {
            w->cell[a] = w->cell[shared];
            w->offset[a] = w->offset[shared];
            w->width[a] = w->width[shared];
            continue;
        }
        const uint16_t* pos = positions[a];
        if (pos == nullptr) {
            w->ownPositions[a] =
                static_cast<uint16_t*>(std::malloc(sizeof(uint16_t) * w->nodes[a]));
            if (w->ownPositions[a] == nullptr)
                return -2;
            // Fails for inputBits below 8, so such depths need positions from the caller.
            if (!setGridData(w->nodes[a], bits, w->ownPositions[a]))
                return -1;
            pos = w->ownPositions[a];
        }
        // Set before the allocations, so that FSHFree releases whichever of them succeeded.
        w->ownsTables[a] = 1;
        w->cell[a] = static_cast<uint16_t*>(std::calloc(w->entries, sizeof(uint16_t)));
        w->offset[a] = static_cast<uint16_t*>(std::calloc(w->entries, sizeof(uint16_t)));
        if (widths)
            w->width[a] = static_cast<uint16_t*>(std::malloc(w->entries * sizeof(uint16_t)));
        if (w->cell[a] == nullptr || w->offset[a] == nullptr || (widths && w->width[a] == nullptr))
            return -2;
        // setGridRefTable writes nothing past the last position, and tetra divides by the width,
        // so the unused entries must not be 0.
        if (widths)
            std::memset(w->width[a], 0xFF, w->entries * sizeof(uint16_t));
        // Caller positions are read only here; the record keeps no pointer to them.
        if (!setGridRefTable(w->nodes[a], pos, w->entries, w->cell[a], w->offset[a], w->width[a]))
            return -1;
    }
    return 0;
}

int FSHFree(void** slot) {
    FshWork* w = fshWorkOf(slot);
    if (w == nullptr)
        return -1;
    // Sharing axes are skipped, otherwise the same arrays would be freed twice. Freeing null
    // pointers does nothing.
    for (int a = 0; a < 3; ++a) {
        if (w->ownsTables[a]) {
            std::free(w->cell[a]);
            std::free(w->offset[a]);
            std::free(w->width[a]);
        }
        std::free(w->ownPositions[a]);
    }
    std::memset(w, 0, kFshWorkSize);
    std::free(w);
    *slot = nullptr;
    return 0;
}

int FSHExec(void** slot, const void* input, void* output, const void* table, uint32_t count,
            uint32_t inputStep, uint32_t outputStep) {
    const FshWork* w = fshWorkOf(slot);
    if (w == nullptr)
        return -1;
    const uint32_t type = w->format & 0x1F;
    const uint32_t axes = kFshAxis0 | kFshAxis1 | kFshAxis2 | kFshExecutable;
    const uint32_t depth = w->format & (kInput8 | kInput16);
    // The format word must match exactly: one depth bit, all three axes, the executable bits and a
    // known type. Any further flag is refused, as is a record with fewer axes, even though
    // FSHAlloc may have accepted it.
    if (!isOutputType(type) || (depth != kInput8 && depth != kInput16) ||
        w->format != (depth | axes | type))
        return -1;
    if (depth == kInput8)
        return tetraFor<uint8_t>(*w, type, input, output, table, count, inputStep, outputStep);
    return tetraFor<uint16_t>(*w, type, input, output, table, count, inputStep, outputStep);
}

// Copies a three-output node table while optionally reversing the axes (axisOrder 2) and the
// channels (channelOrder 2). Source and destination must be either the same pointer or not overlap
// at all. Running out of memory gives -1 here, not -2.
int FSHTable(void** slot, const void* source, void* destination, uint32_t axisOrder,
             uint32_t channelOrder) {
    if (slot == nullptr || source == nullptr || destination == nullptr)
        return -1;
    if (axisOrder < 1 || axisOrder > 2 || channelOrder < 1 || channelOrder > 2)
        return -1;
    const FshWork* w = fshWorkOf(slot);
    if (w == nullptr || (w->format & (kFshAxis0 | kFshAxis1 | kFshAxis2)) == 0 || w->outputs != 3)
        return -1;
    const size_t elem = typeSize(w->format & 0x1F);
    if (elem == 0)
        return -1;
    // An absent axis counts as a single node, so the loops below also serve one and two axes.
    const uint32_t n0 = w->nodes[0], n1 = (w->format & kFshAxis1) ? w->nodes[1] : 1,
                   n2 = (w->format & kFshAxis2) ? w->nodes[2] : 1;
    const size_t nodeBytes = 3 * elem;
    const size_t total = size_t{n0} * n1 * n2 * nodeBytes;
    const auto* src = static_cast<const uint8_t*>(source);
    uint8_t* copy = nullptr;
    // Reordering in place would overwrite nodes not yet read, so the source is copied first.
    if (source == destination) {
        copy = static_cast<uint8_t*>(std::malloc(total));
        if (copy == nullptr)
            return -1;
        std::memcpy(copy, source, total);
        src = copy;
    }
    auto* dst = static_cast<uint8_t*>(destination);
    for (uint32_t i0 = 0; i0 < n0; ++i0)
        for (uint32_t i1 = 0; i1 < n1; ++i1)
            for (uint32_t i2 = 0; i2 < n2; ++i2) {
                const size_t from = (size_t{i0} * n1 + i1) * n2 + i2;
                // Reversed order makes axis 2 the slowest. With 17 nodes per axis, node (1, 0, 2)
                // moves from 289 + 2 = 291 to 2 * 289 + 1 = 579.
                const size_t to = axisOrder == 1 ? from : (size_t{i2} * n1 + i1) * n0 + i0;
                for (int c = 0; c < 3; ++c) {
                    const int dc = channelOrder == 1 ? c : 2 - c;
                    std::memcpy(dst + to * nodeBytes + dc * elem, src + from * nodeBytes + c * elem,
                                elem);
                }
            }
    std::free(copy);
    return 0;
}

} // extern "C"

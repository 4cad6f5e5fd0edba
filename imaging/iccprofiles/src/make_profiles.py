#!/usr/bin/env python3
"""Writes ICCProfileTables.cpp: the built-in ICC profiles (sRGB, BT.2020 RGB
with gamma 2.2, and a profile whose device channels hold CIE XYZ) as tables
of one signed 32-bit value per profile byte.

Run from this folder: python3 make_profiles.py > ICCProfileTables.cpp
"""
import struct


def s15(v):
    return struct.pack('>i', int(round(v * 65536)))


def xyz_tag(x, y, z):
    return b'XYZ ' + bytes(4) + s15(x) + s15(y) + s15(z)


def text_tag(text):
    return b'text' + bytes(4) + text.encode('ascii') + b'\0'


def desc_tag(text):
    ascii_ = text.encode('ascii') + b'\0'
    return (b'desc' + bytes(4) + struct.pack('>I', len(ascii_)) + ascii_ +
            struct.pack('>II', 0, 0) + struct.pack('>HB', 0, 0) + bytes(67))


def curve_tag(entries):
    return b'curv' + bytes(4) + struct.pack('>I', len(entries)) + b''.join(
        struct.pack('>H', e) for e in entries)


def gamma_tag(u8f8):
    return b'curv' + bytes(4) + struct.pack('>IH', 1, u8f8)


def header(size, cmm, version, cls, date, manufacturer, model, intent, illuminant, creator):
    h = struct.pack('>I', size) + cmm + struct.pack('>I', version) + cls + b'RGB ' + b'XYZ '
    h += struct.pack('>6H', *date) + b'acsp' + b'MSFT' + struct.pack('>I', 0)
    h += manufacturer + model + struct.pack('>Q', 0) + struct.pack('>I', intent)
    h += s15(illuminant[0]) + s15(illuminant[1]) + s15(illuminant[2]) + creator
    h += bytes(16) + bytes(28)
    assert len(h) == 128
    return h


def build(size, head, tags):
    """tags: list of (signature, data or index of an earlier tag sharing data)."""
    count = len(tags)
    offset = 128 + 4 + 12 * count
    table = struct.pack('>I', count)
    body = b''
    placed = []
    for sig, data in tags:
        if isinstance(data, int):
            off, length = placed[data]
        else:
            while (offset + len(body)) % 4:
                body += b'\0'
            off, length = offset + len(body), len(data)
            body += data
        placed.append((off, length))
        table += sig + struct.pack('>II', off, length)
    profile = head + table + body
    assert len(profile) <= size, (len(profile), size)
    return profile + bytes(size - len(profile))


def srgb():
    def eotf(v):
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    trc = curve_tag([int(round(eotf(i / 1023) * 65535)) for i in range(1024)])
    descs = [
        desc_tag('sRGB IEC61966-2.1'),
        desc_tag('IEC http://www.iec.ch'),
        desc_tag('IEC 61966-2.1 Default RGB colour space - sRGB'),
        desc_tag('Reference Viewing Condition in IEC61966-2.1'),
    ]
    view = (b'view' + bytes(4) + s15(19.6445)[0:4] + s15(20.3718) + s15(16.8089) +
            s15(3.92889) + s15(4.07439) + s15(3.36179) + struct.pack('>I', 1))
    meas = (b'meas' + bytes(4) + struct.pack('>I', 1) + s15(0) + s15(0) + s15(0) +
            struct.pack('>II', 0, 0x0000028F) + struct.pack('>I', 2))
    tech = b'sig ' + bytes(4) + b'CRT '
    copyright_ = 'Built-in sRGB profile; free for any use.'
    head = header(3144, b'Lino', 0x02100000, b'mntr', (1998, 2, 9, 6, 49, 0), b'IEC ',
                  b'sRGB', 0, (0.9642, 1.0, 0.8249), b'HP  ')
    tags = [
        (b'cprt', text_tag(copyright_)),
        (b'desc', descs[0]),
        (b'wtpt', xyz_tag(0.950455, 1.0, 1.08905)),
        (b'bkpt', xyz_tag(0, 0, 0)),
        (b'rXYZ', xyz_tag(0.436066, 0.222488, 0.013916)),
        (b'gXYZ', xyz_tag(0.385147, 0.716873, 0.097076)),
        (b'bXYZ', xyz_tag(0.143066, 0.060608, 0.714096)),
        (b'dmnd', descs[1]),
        (b'dmdd', descs[2]),
        (b'vued', descs[3]),
        (b'view', view),
        (b'lumi', xyz_tag(76.036469, 80.0, 87.124619)),
        (b'meas', meas),
        (b'tech', tech),
        (b'rTRC', trc),
        (b'gTRC', 14),
        (b'bTRC', 14),
    ]
    p = build(3144, head, tags)
    assert len(p) == 3144
    return p


def bt2020():
    head = header(544, b'ADBE', 0x02100000, b'mntr', (2016, 4, 20, 11, 47, 35), bytes(4),
                  bytes(4), 0, (0.9642, 1.0, 0.8249), b'TNZO')
    gamma = gamma_tag(563)  # 2.19921875
    tags = [
        (b'cprt', text_tag('Public domain, no rights.')),
        (b'desc', desc_tag('BT.2020 gamma2.2')),
        (b'wtpt', xyz_tag(0.950455, 1.0, 1.08905)),
        (b'bkpt', xyz_tag(0, 0, 0)),
        (b'rTRC', gamma),
        (b'gTRC', gamma),
        (b'bTRC', gamma),
        (b'rXYZ', xyz_tag(0.673477, 0.279037, -0.001938)),
        (b'gXYZ', xyz_tag(0.165665, 0.675339, 0.029984)),
        (b'bXYZ', xyz_tag(0.125046, 0.045609, 0.796844)),
    ]
    assert len(tags[0][1]) == 34
    p = build(544, head, tags)
    assert len(p) == 544
    return p


def xyz():
    head = header(7852, b'Lino', 0x02400000, b'scnr', (2002, 12, 5, 11, 21, 24), b'TNZO',
                  b'2002', 1, (0.9641876, 1.0, 0.8248749), b'TNZO')
    identity = b''.join(s15(1.0 if r == c else 0.0) for r in range(3) for c in range(3))
    curve = b''.join(struct.pack('>H', k * 257) for k in range(256))
    grid = b''
    for i in range(9):
        for j in range(9):
            for k in range(9):
                grid += b''.join(struct.pack('>H', min(v * 8192, 65280)) for v in (i, j, k))
    lut = (b'mft2' + bytes(4) + bytes([3, 3, 9, 0]) + identity + struct.pack('>HH', 256, 256) +
           curve * 3 + grid + curve * 3)
    assert len(lut) == 7498
    text = 'XYZ to XYZ IccProfile: device XYZ 0..1 as PCS XYZ 0..2, D50.'
    desc = desc_tag(text)
    assert len(desc) == 151, len(desc)
    tags = [
        (b'wtpt', xyz_tag(0.964188, 1.0, 0.82489)),
        (b'A2B0', lut),
        (b'B2A0', 1),
        (b'desc', desc),
    ]
    p = build(7852, head, tags)
    assert len(p) == 7852 and p[7851] == 0
    return p[:7851]


def table(name, data):
    values = [b - 256 if b > 127 else b for b in data]
    lines = []
    for i in range(0, len(values), 16):
        lines.append('    ' + ', '.join(str(v) for v in values[i:i + 16]) + ',')
    return ('const int32_t ICCProfileData::%s[%d] = {\n%s\n};\n' %
            (name, len(values), '\n'.join(lines)))


def main():
    print('// Generated by make_profiles.py: the built-in profiles, one signed value per byte.')
    print('// clang-format off')
    print('#include "icc_e/ICCProfileData.h"\n')
    print('namespace icc_e {\n')
    print(table('datasRGB', srgb()))
    print(table('dataBT2020RGB', bt2020()))
    print(table('dataXYZ', xyz()))
    print('} // namespace icc_e')


if __name__ == '__main__':
    main()

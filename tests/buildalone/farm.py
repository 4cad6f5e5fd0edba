#!/usr/bin/env python3
"""Makes the build folder a target alone would leave: a copy of BUILD_DIR in
FARM_DIR (hard links, so it costs no room) without the build's products
that building the targets would not make.

    tests/buildalone/farm.py BUILD_DIR FARM_DIR TARGET...

What building TARGET alone makes is ninja's graph of the targets (`ninja -t
graph`: every input, implicit and order-only ones too, and the products of
CMake's dependencies between targets). Left out are the files ninja's rules
make (`ninja -t targets all`) that are not in that graph, and the copies a
target's own steps make beside its product (a file of the same name as a
product outside the graph). Files no rule makes (what CMake's configure
writes: the string tables, the settings) stay, as a fresh configure makes
them. The test home, the screen pictures and CTest's folder stay out.
"""

import os
import re
import subprocess
import sys

SKIPPED = {"testhome", "screenshots", "Testing"}


def ninja(build, *arguments):
    return subprocess.run(["ninja", "-C", build, *arguments], check=True,
                          capture_output=True, text=True).stdout


def relative(build, path):
    if os.path.isabs(path):
        return os.path.relpath(path, build) if path.startswith(build + os.sep) else None
    return os.path.normpath(path)


def main():
    build = os.path.realpath(sys.argv[1])
    farm = os.path.abspath(sys.argv[2])
    targets = sys.argv[3:]

    products = set()
    for line in ninja(build, "-t", "targets", "all").splitlines():
        path = relative(build, line.rsplit(": ", 1)[0])
        if path is not None:
            products.add(path)
    made = set()
    for label in re.findall(r'\[label="([^"]*)"', ninja(build, "-t", "graph", *targets)):
        path = relative(build, label)
        if path is not None:
            made.add(path)
    left_out = products - made
    # A product's copy elsewhere goes with the product.
    made_names = {os.path.basename(path) for path in products & made}
    left_out_names = {os.path.basename(path) for path in left_out} - made_names

    os.makedirs(farm)
    kept = 0
    for folder, folders, files in os.walk(build):
        here = os.path.relpath(folder, build)
        if here == ".":
            folders[:] = [name for name in folders if name not in SKIPPED]
        for name in files:
            path = os.path.normpath(os.path.join(here, name))
            if path in left_out or (path not in products and name in left_out_names):
                continue
            target = os.path.join(farm, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            source = os.path.join(folder, name)
            if os.path.islink(source):
                os.symlink(os.readlink(source), target)
            else:
                os.link(source, target)
            kept += 1
    print(f"farm: {kept} files for {' '.join(targets)}, {len(left_out)} products left out")


if __name__ == "__main__":
    main()

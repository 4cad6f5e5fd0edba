"""The sources of a built tree, each with its target and the compile command of
the unity batch that holds it (compile_commands.json lists only the batches).
Used by scripts/header-load and scripts/compile-alone."""

import json
import os
import re
import shlex
import subprocess

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
TARGET = re.compile(r"CMakeFiles/([^/]+)\.dir/")


class Source:
    def __init__(self, path, target, arguments, directory, batch, object_file):
        self.path = path
        self.target = target
        self.arguments = arguments  # the batch's command without its input and output
        self.directory = directory
        self.batch = batch
        self.object_file = object_file


def _batch_arguments(entry):
    words = entry.get("arguments") or shlex.split(entry["command"])
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-c"):
            skip = True
            continue
        if word == entry["file"]:
            continue
        kept.append(word)
    return kept


def _object_of(entry):
    words = entry.get("arguments") or shlex.split(entry["command"])
    for index, word in enumerate(words):
        if word == "-o" and index + 1 < len(words):
            return words[index + 1]
    return ""


def read_sources(build_dir, root):
    """Every C++ source of the tree that a batch (or a plain entry) compiles."""
    with open(os.path.join(build_dir, "compile_commands.json")) as stream:
        entries = json.load(stream)
    root = os.path.realpath(root)
    sources = []
    for entry in entries:
        batch = entry["file"]
        match = TARGET.search(batch) or TARGET.search(_object_of(entry))
        target = match.group(1) if match else "?"
        arguments = _batch_arguments(entry)
        members = []
        if "/Unity/" in batch:
            with open(batch) as stream:
                for line in stream:
                    found = INCLUDE.match(line)
                    if found:
                        members.append(found.group(1))
        else:
            members.append(batch)
        for member in members:
            path = os.path.realpath(member)
            if path.startswith(root + os.sep) and not path.startswith(
                os.path.realpath(build_dir) + os.sep
            ):
                sources.append(
                    Source(path, target, arguments, entry["directory"], batch, _object_of(entry))
                )
    return sources


def without_pch(arguments):
    """The arguments without the precompiled header: gcc's forced include of
    the header's text, and clang's `-include-pch` of the built header, given
    alone or through `-Xclang` beside a forced include of its text."""
    kept = []
    i = 0
    while i < len(arguments):
        word = arguments[i]
        after = arguments[i + 1] if i + 1 < len(arguments) else ""
        if word == "-Xclang" and after in ("-include", "-include-pch"):
            # -Xclang -include-pch -Xclang <file>
            i += 4
            continue
        if word in ("-include", "-include-pch"):
            i += 2
            continue
        if word.startswith("-include") and word.endswith(("cmake_pch.hxx", ".pch")):
            i += 1
            continue
        kept.append(word)
        i += 1
    return kept


def project_headers(source, root, build_dir):
    """The tree's headers one source reads (itself left out), or None when the
    preprocessor fails."""
    arguments = without_pch(source.arguments)
    command = arguments + ["-MM", "-MG", source.path]
    done = subprocess.run(
        command, cwd=source.directory, capture_output=True, text=True, check=False
    )
    if done.returncode != 0:
        return None
    text = done.stdout.replace("\\\n", " ")
    _, _, deps = text.partition(":")
    root = os.path.realpath(root) + os.sep
    build = os.path.realpath(build_dir) + os.sep
    headers = set()
    for word in deps.split():
        path = os.path.realpath(os.path.join(source.directory, word))
        if path == source.path:
            continue
        if path.startswith(root) and not path.startswith(build):
            headers.add(path)
    return headers

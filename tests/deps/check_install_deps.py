#!/usr/bin/env python3
"""Checks that scripts/install-deps names every Debian package this build and its tests use.

Every file the configured build found (the libraries and packages in the CMake cache, the compiler,
the tools the tests call through find_program), every QML module the window imports and the Qt
plugins the window and its tests load must belong to a package that install-deps installs, by name
or as one of its dependencies. A new find_package or tool without its package in the list fails here,
on a machine where a developer had installed it by hand.

    check_install_deps.py BUILD_DIR [--without PACKAGE]... [-- INSTALL_DEPS_OPTIONS...]

--without leaves a package out of the list, to show what would be missing without it.
"""

import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INSTALL_DEPS = ROOT / "scripts" / "install-deps"
QML_FOLDER = ROOT / "app" / "qt" / "qml"
# The platforms the window opens on (a desktop, and offscreen for the window tests) and the SVG reader
# of the art.
QT_PLUGINS = ["platforms/libqxcb.so", "platforms/libqoffscreen.so", "imageformats/libqsvg.so"]
# Found by the build but never used by it: Qt's own find module looks for these whether or not the
# window draws through them.
UNUSED_CACHE_ENTRIES = re.compile(r"^(Vulkan_|OPENGL_|CMAKE_INSTALL_)")


def listed_packages(options, without):
    output = subprocess.run(["bash", str(INSTALL_DEPS), "--list", *options], check=True,
                            capture_output=True, text=True).stdout
    return {name for name in output.split() if name not in without}


def installed_relations():
    """Each installed package's dependencies (alternatives kept together) and what each name provides."""
    output = subprocess.run(
        ["dpkg-query", "-W", "-f", "${Package}\t${Status}\t${Pre-Depends}, ${Depends}\t${Provides}\n"],
        check=True, capture_output=True, text=True).stdout
    depends, providers = {}, {}
    for line in output.splitlines():
        package, status, relations, provides = (line.split("\t") + [""] * 4)[:4]
        if not status.endswith("installed") or "not-installed" in status or "config-files" in status:
            continue
        package = package.split(":")[0]
        depends[package] = [[re.split(r"[ (:]", alternative.strip())[0] for alternative in group.split("|")]
                            for group in relations.split(",") if group.strip()]
        for provided in provides.split(","):
            name = re.split(r"[ (:]", provided.strip())[0]
            if name:
                providers.setdefault(name, set()).add(package)
    return depends, providers


def closure(roots, depends, providers):
    """Every package that installing `roots` brings in: each one's dependencies, every installed alternative."""
    seen, waiting = set(), list(roots)
    while waiting:
        package = waiting.pop()
        if package in seen:
            continue
        seen.add(package)
        for group in depends.get(package, []):
            for name in group:
                waiting.extend([name] if name in depends else sorted(providers.get(name, ())))
    return seen


def config_file(folder):
    """The package config file in a find_package folder: the file that says which package it came from."""
    for candidate in sorted(folder.glob("*.cmake")):
        if candidate.name.lower().endswith(("config.cmake", "-config.cmake")):
            return candidate
    return None


def files_the_build_found(build):
    """(what, path) for each file the CMake cache found outside the source and build trees."""
    found = []
    for line in (build / "CMakeCache.txt").read_text().splitlines():
        match = re.match(r"^([A-Za-z0-9_]+):(PATH|FILEPATH|INTERNAL)=(/.+)$", line)
        if match is None:
            continue
        name, kind, value = match.groups()
        if kind == "INTERNAL" and name != "_Python3_EXECUTABLE":
            continue
        if UNUSED_CACHE_ENTRIES.match(name) or ";" in value:
            continue
        path = Path(value)
        if not path.exists() or ROOT in path.parents or build in path.parents or path == build:
            continue
        if path.is_dir():
            path = config_file(path)
            if path is None:
                continue  # a plain include folder: the library beside it names its package
        found.append((name, path))
    return found


def qt_library_folder(build):
    for line in (build / "CMakeCache.txt").read_text().splitlines():
        if line.startswith("Qt6_DIR:PATH="):
            return Path(line.split("=", 1)[1]).parents[1]
    return None


def qml_modules_used(qml_root):
    """The QML modules the window imports, with the modules those import in turn (from their qmldir)."""
    waiting = set()
    for source in QML_FOLDER.glob("*.qml"):
        waiting.update(re.findall(r"^import\s+([A-Za-z][A-Za-z0-9.]*)", source.read_text(), re.MULTILINE))
    waiting.discard("Vellomir")  # our own, built into the game
    modules = {}
    while waiting:
        module = waiting.pop()
        if module in modules:
            continue
        qmldir = qml_root.joinpath(*module.split(".")) / "qmldir"
        modules[module] = qmldir
        if qmldir.exists():
            waiting.update(re.findall(r"^(?:import|depends)\s+([A-Za-z][A-Za-z0-9.]*)", qmldir.read_text(),
                                      re.MULTILINE))
    return modules


def owners(paths):
    """The Debian package owning each path, asked of dpkg at once (a path no package owns is left out)."""
    answer = subprocess.run(["dpkg", "-S", *map(str, paths)], capture_output=True, text=True).stdout
    result = {}
    for line in answer.splitlines():
        packages, _, path = line.partition(": ")
        result.setdefault(Path(path), packages.split(",")[0].split(":")[0].strip())
    return result


def candidates(path):
    """Where Debian may have installed the file: the path itself, where its symlinks lead (alternatives
    such as c++), or the system copy of a tool found in another prefix (a python3 in a user's tool folder)."""
    return [path, Path(os.path.realpath(path)), Path("/usr/bin") / path.name]


def main(arguments):
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    build, without, options = Path(arguments[0]).resolve(), set(), []
    rest = arguments[1:]
    while rest:
        if rest[0] == "--without" and len(rest) > 1:
            without.add(rest[1])
            rest = rest[2:]
        elif rest[0] == "--":
            options, rest = rest[1:], []
        else:
            print(f"check_install_deps: unknown argument {rest[0]}", file=sys.stderr)
            return 2

    needs = files_the_build_found(build)
    library = qt_library_folder(build)
    if library is not None:
        qt = library / "qt6"
        needs += [(f"QML module {module}", qmldir) for module, qmldir in qml_modules_used(qt / "qml").items()]
        needs += [(f"Qt plugin {plugin}", qt / "plugins" / plugin) for plugin in QT_PLUGINS]
    if not needs:
        print(f"check_install_deps: nothing found in {build}/CMakeCache.txt; is the build configured?")
        return 1

    depends, providers = installed_relations()
    covered = closure(listed_packages(options, without), depends, providers)
    owner = owners({candidate for _, path in needs for candidate in candidates(path) if candidate.exists()})
    problems = []
    for what, path in needs:
        if not path.exists():
            problems.append(f"{what}: {path} is not installed, so the build could not have used it")
            continue
        real = next((candidate for candidate in candidates(path) if candidate in owner), None)
        if real is None:
            problems.append(f"{what}: {path} belongs to no Debian package")
        elif owner[real] not in covered:
            problems.append(f"{what}: {real} comes from {owner[real]}, which install-deps does not install")
    for problem in problems:
        print(problem)
    print(f"check_install_deps: {len(needs)} files the build and tests use, {len(problems)} not covered")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

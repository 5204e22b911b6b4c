#!/usr/bin/env python3
"""Holds the includes of src/ and tests/ to the layer order written in src/CMakeLists.txt.

Each nv_add_library(<layer> DIRS <folder>... LIBS <lib>...) call there names the folders
of a layer and the layers it stands on. A file may include headers of its own layer and
of every layer below it, never one above; below the widgets no library source includes
a widget header of Qt (the undo classes excepted). Tests belong to the layer of the matching
src/ folder (tests/model/hardware tests src/model/hardware). Inside the views the folders
keep the order of their DIRS list too: a view folder includes only itself and the folders
listed before it. The views and the window reach the device link through the connection
front-end; only the files listed in LINK_INCLUDES_IN_VIEWS include link headers, and
only those listed. Prints each upward include as "file:line: ..." and exits with 1; exits
with 0 when every arrow points down.
"""

import glob
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
SRC = os.path.join(ROOT, "src")

# Test folders with their own build rules, and the layer they stand on (the nearest
# listed parent folder counts): the shared fixture stands on the model, its helpers for
# widget tests (header-only, used by widget and view tests) on the widgets.
TEST_FOLDERS = {
    "support": "nvmodel",
    "support/widgets": "nvwidgets",
    "emulator": "nvlink",
    "fuzz": "nvlegacy",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>')
# The lowest layer that may include widget headers; below it only the undo classes,
# which Qt 5 keeps in QtWidgets.
WIDGET_LAYER = "nvwidgets"
WIDGET_HEADERS_ALLOWED_BELOW = {"QUndoCommand", "QUndoStack", "QUndoGroup"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inc")
# Layers whose folders are ordered among themselves as their DIRS list writes them.
ORDERED_LAYERS = {"nvviews"}
# From the widgets up, the device link is reached through the connection front-end
# (connection/linktypes.h carries the sessions it hands out and their values). What it
# does not offer is included directly, by these files only; an entry no longer used goes.
LINK_LAYER = "nvlink"
LINK_INCLUDES_IN_VIEWS = {
    # The update check reads the version of a downloaded touch-panel update archive.
    "src/app/nolvex_designer_updates.cpp": {"link/upgarchreader.h"},
    # The remembered controllers, the default-password rule and the search and login
    # helpers the search dialogs make themselves.
    "src/controller/connection/devicesearchdialog.cpp": {"link/driverdatabase.h", "link/linksecrets.h"},
    "src/controller/connection/driverinfotableview.cpp": {"link/linksecrets.h"},
    "src/controller/connection/driverlogindialog.cpp": {"link/linksecrets.h"},
    "src/controller/connection/driverselectionwidget.cpp": {"link/driverdatabase.h", "link/linksecrets.h"},
    "src/controller/connection/driverssearchdialog.cpp": {"link/driverdatabase.h", "link/logindatasaver.h"},
    "src/controller/connection/driverssearchdialogbase.cpp": {"link/driverdatabase.h", "link/driverssearcher515.h"},
    "src/controller/connection/driverssendconfigdialog.cpp": {"link/driverdatabase.h"},
    "src/controller/connection/editremotedevicedialog.cpp": {"link/driverdatabase.h"},
    "src/controller/connection/newremotedevicedialog.cpp": {"link/driverdatabase.h"},
    # The administration tools read update archives and fetch log files with the link's
    # downloader; the hub upgrade reads its firmware file.
    "src/controller/monitoring/driveradmintoolsdialog268.cpp": {"link/upgarchreader.h"},
    "src/controller/monitoring/driveradmintoolswidget515.h": {"link/driverfiledownloader.h",
                                                              "link/drivermultiplefilesdownloader.h"},
    "src/controller/settings/keyboardssubtab.cpp": {"link/hubupgradefile.h"},
    # The RDM views show and edit the link's RDM device tree through its command queue.
    "src/controller/rdm/rdmdeviceeditor.cpp": {"link/rdmdev.h", "link/rdmparameterlistmodel.h",
                                               "link/rdmpersonalitylistmodel.h", "link/rdmsensormodel.h"},
    "src/controller/rdm/rdmdeviceeditor.h": {"link/abstractrdmdevice.h", "link/rdmcommands.h", "link/rdmqueue.h"},
    "src/controller/rdm/rdmpersonalitydelegate.cpp": {"link/rdmpersonalitylistmodel.h"},
    "src/controller/rdm/rdmpersonalitydelegate.h": {"link/rdmdev.h"},
    "src/controller/rdm/rdmtab.cpp": {"link/rdm515.h"},
    "src/controller/rdm/rdmtab.h": {"link/abstractrdmdevice.h", "link/rdmcommands.h", "link/rdmqueue.h"},
    "src/controller/rdm/rdmtreemodel.cpp": {"link/rdmdevice.h", "link/rdmparameterlistmodel.h",
                                            "link/rdmpersonalitylistmodel.h", "link/rdmrootdevice.h",
                                            "link/rdmsensormodel.h", "link/rdmsubdevice.h"},
    "src/controller/rdm/rdmtreemodel.h": {"link/abstractrdmdevice.h", "link/rdm.h", "link/rdmcommands.h",
                                          "link/rdmdev.h", "link/rdmqueue.h", "link/rdmreplydata.h"},
}


def cmake_calls(text, command):
    """Argument lists of every call of `command` in a CMake text (comments dropped)."""
    text = "\n".join(line.split("#", 1)[0] for line in text.splitlines())
    calls = []
    for match in re.finditer(r"\b%s\s*\(" % re.escape(command), text):
        depth, pos = 1, match.end()
        while depth and pos < len(text):
            if text[pos] == "(":
                depth += 1
            elif text[pos] == ")":
                depth -= 1
            pos += 1
        calls.append(text[match.end():pos - 1].split())
    return calls


def read_layers(cmake_file):
    """Ordered layers: name -> (folders, libraries it links, excluded files)."""
    layers = {}
    with open(cmake_file, encoding="utf-8") as handle:
        text = handle.read()
    for args in cmake_calls(text, "nv_add_library"):
        name, section = args[0], None
        entry = {"dirs": [], "libs": [], "exclude": []}
        for word in args[1:]:
            if word in ("DIRS", "LIBS", "EXTRA", "EXCLUDE"):
                section = word
            elif section == "DIRS":
                entry["dirs"].append(word.strip("/"))
            elif section == "LIBS":
                entry["libs"].append(word)
            elif section == "EXCLUDE":
                entry["exclude"].append(word)
        layers[name] = entry
    return layers


def closures(layers, problems):
    """For each layer the set of layers below it (through LIBS), checking the order."""
    order = list(layers)
    below = {}
    for index, name in enumerate(order):
        reach = set()
        for lib in layers[name]["libs"]:
            if lib not in layers:
                continue  # Qt and system libraries
            if order.index(lib) >= index:
                problems.append("src/CMakeLists.txt: %s links %s, which is not defined below it" % (name, lib))
                continue
            reach.add(lib)
            reach |= below[lib]
        below[name] = reach
    return below


def widget_headers():
    """Names of Qt's widget headers ("QWidget", "QtWidgets/QDialog"), empty without Qt."""
    names = set()
    for folder in glob.glob("/usr/include/*/qt5/QtWidgets") + glob.glob("/usr/include/qt5/QtWidgets"):
        for name in os.listdir(folder):
            if name.startswith("Q") and "." not in name and name not in WIDGET_HEADERS_ALLOWED_BELOW:
                names.add(name)
                names.add("QtWidgets/" + name)
    names.add("QtWidgets")
    return names


def layer_of_folder(folder, dir_layer):
    """Layer of a folder relative to src/: its own entry or its nearest listed parent."""
    probe = folder
    while probe:
        if probe in dir_layer:
            return dir_layer[probe]
        probe = os.path.dirname(probe)
    return None


def main():
    problems = []
    layers = read_layers(os.path.join(SRC, "CMakeLists.txt"))
    below = closures(layers, problems)
    dir_layer = {}
    dir_rank = {}
    excluded = set()
    for name, entry in layers.items():
        for rank, folder in enumerate(entry["dirs"]):
            dir_layer[folder] = name
            if name in ORDERED_LAYERS:
                dir_rank[folder] = rank
        excluded.update(entry["exclude"])

    widgets = widget_headers()
    link_includes_seen = set()

    def check_file(path, rel, own, library, own_folder):
        widget_free = library and own is not None and own != WIDGET_LAYER and WIDGET_LAYER not in below[own]
        from_widgets_up = library and own is not None and (own == WIDGET_LAYER or WIDGET_LAYER in below[own])
        with open(path, encoding="utf-8", errors="replace") as handle:
            for number, line in enumerate(handle, 1):
                match = SYSTEM_INCLUDE.match(line)
                if match and widget_free and match.group(1) in widgets:
                    problems.append("%s:%d: includes the widget header <%s>, but %s stands below %s"
                                    % (rel, number, match.group(1), own, WIDGET_LAYER))
                    continue
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                target = os.path.join(SRC, header)
                if not os.path.isfile(target):
                    continue  # same-folder, generated (moc_, ui_) or test-local headers
                folder = os.path.dirname(header)
                layer = dir_layer.get(folder)
                if layer is None:
                    problems.append("%s:%d: includes %s, whose folder src/%s is in no layer of src/CMakeLists.txt"
                                    % (rel, number, header, folder))
                    continue
                if library and layer == own and own in ORDERED_LAYERS and folder != own_folder \
                        and dir_rank[folder] > dir_rank[own_folder]:
                    problems.append("%s:%d: includes %s, but src/%s comes after src/%s in the folder order of %s"
                                    % (rel, number, header, folder, own_folder, own))
                    continue
                if from_widgets_up and layer == LINK_LAYER:
                    if header in LINK_INCLUDES_IN_VIEWS.get(rel, ()):
                        link_includes_seen.add((rel, header))
                    else:
                        problems.append("%s:%d: includes %s of the device link; from the widgets up it is reached "
                                        "through src/connection (connection/linktypes.h)" % (rel, number, header))
                    continue
                if own is None or layer == own or layer in below[own]:
                    continue
                problems.append("%s:%d: includes %s of layer %s, above %s (which stands on: %s)"
                                % (rel, number, header, layer, own, ", ".join(sorted(below[own])) or "nothing"))

    for base in ("src", "tests"):
        top = os.path.join(ROOT, base)
        for folder, subfolders, files in os.walk(top):
            subfolders.sort()
            for file_name in sorted(files):
                if not file_name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, file_name)
                rel = os.path.relpath(path, ROOT)
                inner = os.path.relpath(folder, top)
                inner = "" if inner == "." else inner
                if base == "src":
                    if os.path.relpath(path, SRC) in excluded:
                        own = None  # a program's own source (main.cpp) stands on everything
                    else:
                        own = dir_layer.get(inner)
                        if own is None:
                            problems.append("%s: its folder src/%s is in no layer of src/CMakeLists.txt" % (rel, inner))
                            continue
                else:
                    special = layer_of_folder(inner, TEST_FOLDERS)
                    if special is not None:
                        own = special
                    else:
                        own = layer_of_folder(inner, dir_layer)
                        if own is None:
                            problems.append("%s: no layer owns src/%s, the folder this test mirrors" % (rel, inner))
                            continue
                check_file(path, rel, own, base == "src", inner)

    for rel, headers in sorted(LINK_INCLUDES_IN_VIEWS.items()):
        for header in sorted(headers):
            if (rel, header) not in link_includes_seen:
                problems.append("scripts/check-layers.py: %s no longer includes %s; drop it from LINK_INCLUDES_IN_VIEWS"
                                % (rel, header))

    for problem in problems:
        print(problem)
    if problems:
        print("check-layers: %d include(s) point up or sit outside the layers" % len(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Compiles sources of the unity batches, and headers, on their own (syntax only).

A unity batch compiles a dozen sources as one file: a source that uses a class without
including its header still compiles there when a source before it in the batch included
it, and breaks for whoever builds it another way or moves a file. This check takes the
build's own command for each batch from compile_commands.json and runs it with
-fsyntax-only for a source of the batch alone (the first of a batch is left out unless a
precompiled header is forced in: the batch compiles it as if alone), and for a header of
the batch's folders included by an otherwise empty file.

Compiled alone, every file of the tree costs close to an hour of CPU, so by default only
what a change can break is checked: the files changed since the branch left main
(committed or not), and every file that reaches a header whose includes lost a line. The
base is $NV_INCLUDE_CHECK_BASE, else the merge base of HEAD with main (or origin/main);
on main itself nothing has changed. --all checks every file. What passed is not compiled
again until a file it read changes (the compiler's dependency list is kept beside a stamp).

Prints each failure with the compiler's first lines and exits with 1; exits with 0 when
every file checked compiles alone.
Usage: check-includes.py [--all] [BUILD_DIR] [JOBS]   (default build/test, $JOBS or the cores)
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
UNITY_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANY_INCLUDE = re.compile(r'^\s*#\s*include\s+([<"][^>"]+[>"])')
HEADER_SUFFIXES = (".h", ".hpp")
SOURCE_SUFFIXES = HEADER_SUFFIXES + (".cpp",)
# Folders a quoted include is looked up in, after the including file's own.
INCLUDE_ROOTS = [os.path.join(ROOT, "src"), os.path.join(ROOT, "tests"), os.path.join(ROOT, "tests", "emulator")]
# Dropped from a batch's command: the object, the input and the dependency file are this
# check's own; a compiler launcher (ccache) does not cache syntax-only runs.
DROP_WITH_VALUE = {"-o", "-c", "-MF", "-MT", "-MQ"}
DROP_ALONE = {"-MD", "-MMD"}
LAUNCHERS = {"ccache", "sccache", "distcc"}
# The precompiled header CMake forces into each source of a target that has one.
PCH_SUFFIX = "cmake_pch.hxx"


def uses_precompiled_header(args):
    return any(arg.endswith(PCH_SUFFIX) for arg in args)


def compile_arguments(entry):
    """The batch's compiler and flags without its input, output and dependency options,
    and without a precompiled header, which would provide the Qt headers a file lacks."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    while args and os.path.basename(args[0]) in LAUNCHERS:
        args = args[1:]
    kept = []
    skip = False
    for i, arg in enumerate(args):
        if skip:
            skip = False
            continue
        if arg in DROP_WITH_VALUE or (arg == "-include" and i + 1 < len(args) and args[i + 1].endswith(PCH_SUFFIX)):
            skip = True
            continue
        if arg == "-Winvalid-pch":
            continue
        if arg in DROP_ALONE or os.path.abspath(os.path.join(entry["directory"], arg)) == entry["file"]:
            continue
        kept.append(arg)
    return kept


def units(build_dir):
    """{path relative to the tree: (compiler arguments, working folder, stdin text)}."""
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    found = {}
    header_dirs = {}
    for entry in entries:
        entry["file"] = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        if not re.search(r"/Unity/unity_\d+_cxx\.cxx$", entry["file"]):
            continue
        with open(entry["file"]) as f:
            members = UNITY_INCLUDE.findall(f.read())
        raw = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        # Behind a precompiled header even the first of a batch does not compile as if alone.
        first = 0 if uses_precompiled_header(raw) else 1
        args = compile_arguments(entry)
        for i, member in enumerate(members):
            member = os.path.abspath(member)
            if not member.startswith(ROOT + os.sep):
                continue
            header_dirs.setdefault(os.path.dirname(member), (args, entry["directory"]))
            if i >= first:
                found[os.path.relpath(member, ROOT)] = (args + ["-fsyntax-only", member], entry["directory"], None)
    for folder, (args, directory) in sorted(header_dirs.items()):
        for name in sorted(os.listdir(folder)):
            if name.endswith(HEADER_SUFFIXES):
                header = os.path.join(folder, name)
                found[os.path.relpath(header, ROOT)] = (args + ["-x", "c++", "-fsyntax-only", "-"], directory,
                                                        '#include "%s"\n' % header)
    return found


def git(*args):
    try:
        result = subprocess.run(["git", "-C", ROOT] + list(args), capture_output=True, text=True)
    except OSError:
        return None
    return result.stdout if result.returncode == 0 else None


def change_base():
    base = os.environ.get("NV_INCLUDE_CHECK_BASE")
    if base:
        return base
    for branch in ("main", "origin/main"):
        found = git("merge-base", "HEAD", branch)
        if found:
            return found.strip()
    return None


def resolve(including, name):
    for folder in [os.path.dirname(including)] + INCLUDE_ROOTS:
        path = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(path):
            return path
    return None


def include_graph():
    """{file: [project files it includes]} over the sources and headers of the tree."""
    graph = {}
    for top in ("src", "tests"):
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            for name in names:
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                edges = []
                with open(path, errors="replace") as f:
                    for line in f:
                        match = QUOTED_INCLUDE.match(line)
                        if match:
                            target = resolve(path, match.group(1))
                            if target:
                                edges.append(target)
                graph[path] = edges
    return graph


def reaching(graph, headers):
    """Every file whose includes lead, directly or not, to one of `headers`."""
    reverse = {}
    for path, edges in graph.items():
        for target in edges:
            reverse.setdefault(target, []).append(path)
    seen = set()
    todo = list(headers)
    while todo:
        for parent in reverse.get(todo.pop(), []):
            if parent not in seen:
                seen.add(parent)
                todo.append(parent)
    return seen


def include_lines(text):
    return {match.group(1) for match in map(ANY_INCLUDE.match, text.splitlines()) if match}


def changed_paths(base):
    """Absolute paths changed since `base` and headers that lost an include line."""
    listed = git("diff", "--name-only", base) or ""
    listed += git("ls-files", "--others", "--exclude-standard") or ""
    changed = set()
    lost_includes = set()
    for rel in listed.split():
        path = os.path.join(ROOT, rel)
        if not rel.endswith(SOURCE_SUFFIXES) or not os.path.isfile(path):
            continue
        changed.add(path)
        if rel.endswith(HEADER_SUFFIXES):
            before = git("show", "%s:%s" % (base, rel))
            with open(path, errors="replace") as f:
                now = f.read()
            if before is not None and include_lines(before) - include_lines(now):
                lost_includes.add(path)
    return changed, lost_includes


def stamp_paths(state_dir, name, args):
    key = hashlib.sha1((name + "\0" + "\0".join(args)).encode()).hexdigest()
    return os.path.join(state_dir, key + ".ok"), os.path.join(state_dir, key + ".d")


def up_to_date(stamp, depfile):
    """True when the last check passed and no file it read is newer than its stamp."""
    try:
        checked = os.path.getmtime(stamp)
        with open(depfile) as f:
            text = f.read().replace("\\\n", " ")
    except OSError:
        return False
    deps = [dep for dep in (text.split(":", 1)[1].split() if ":" in text else []) if dep != "-"]
    for dep in deps:
        try:
            if os.path.getmtime(dep) > checked:
                return False
        except OSError:
            return False
    return bool(deps)


def check(name, unit, state_dir):
    args, directory, text = unit
    stamp, depfile = stamp_paths(state_dir, name, args)
    if up_to_date(stamp, depfile):
        return name, None
    if os.path.exists(stamp):
        os.remove(stamp)
    command = args + ["-MD", "-MF", depfile, "-MT", "unit"]
    result = subprocess.run(command, cwd=directory, input=text, capture_output=True, text=True)
    if result.returncode != 0:
        return name, result.stderr or result.stdout or "the compiler failed"
    with open(stamp, "w"):
        pass
    return name, None


def main():
    argv = sys.argv[1:]
    everything = "--all" in argv
    argv = [arg for arg in argv if arg != "--all"]
    build_dir = os.path.abspath(argv[0] if argv else os.path.join(ROOT, "build", "test"))
    jobs = int(argv[1]) if len(argv) > 1 else int(os.environ.get("JOBS") or os.cpu_count() or 2)
    commands = os.path.join(build_dir, "compile_commands.json")
    if not os.path.isfile(commands):
        print("check-includes: %s is missing: it takes the compiler's commands from a configured build; "
              "run ./scripts/build.sh test first, or name the build folder (usage: check-includes.py [--all] "
              "[BUILD_DIR] [JOBS])" % commands, file=sys.stderr)
        return 2
    state_dir = os.path.join(build_dir, "include-check")
    os.makedirs(state_dir, exist_ok=True)
    known = units(build_dir)
    if not known:
        print("check-includes: no unity batches in %s/compile_commands.json" % build_dir, file=sys.stderr)
        return 1
    if everything:
        todo = sorted(known)
    else:
        base = change_base()
        if not base:
            print("check-includes: no main branch to compare with; nothing checked (--all checks everything)")
            return 0
        changed, lost_includes = changed_paths(base)
        wanted = changed | reaching(include_graph(), lost_includes)
        todo = sorted(name for name in known if os.path.join(ROOT, name) in wanted)
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for name, error in pool.map(lambda name: check(name, known[name], state_dir), todo):
            if error:
                failures.append((name, error))
    for name, error in failures:
        print("%s: does not compile on its own\n%s" % (name, "\n".join(error.splitlines()[:20])), file=sys.stderr)
    print("check-includes: %d of %d files checked compile on their own" % (len(todo) - len(failures), len(todo)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

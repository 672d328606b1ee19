#!/usr/bin/env python3
"""Runs clang-tidy over the sources of a build's compile commands, and keeps the verdict of each file that passed,
so that a later run (in any clone) analyses only what changed.

    tidy.py BUILD_DIR ROOT REGEX [--jobs N] [--log FILE] [--extra-arg ARG]...

REGEX selects the files by their path below ROOT ("src/|platform/"). A file's verdict is looked up by a key made of
everything that decides it: the tool itself and its version, the checks' configuration files that apply to it, the
extra arguments, the file's compile command, its preprocessed source and the text of every file that went into it
(the checks look at macros, which the preprocessed source no longer shows). Paths inside ROOT are written relative
to it, so that clones in other folders share the verdicts. Only clean passes are kept: a file with a finding is
analysed again each time and its report shown. The verdicts are kept in $GLIMORA_TIDY_CACHE, else in
$XDG_CACHE_HOME/glimora-tidy (~/.cache/glimora-tidy); one unused for 30 days is removed.
Exits 0 when every file passed, 1 when the analyser failed on one (a finding the configuration makes an error, or
a file it could not analyse).
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time

KEPT_DAYS = 30


def cache_folder():
    if os.environ.get("GLIMORA_TIDY_CACHE"):
        return os.environ["GLIMORA_TIDY_CACHE"]
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "glimora-tidy")


class Keys:
    """Makes the key of a file's verdict; the texts of files that many sources include are hashed once."""

    def __init__(self, root, build, tidy, extra_args):
        self.root = root.rstrip("/") + "/"
        self.build = build
        self.file_hashes = {}
        self.lock = threading.Lock()
        version = subprocess.run([tidy, "--version"], capture_output=True, text=True, check=True).stdout
        self.common = hashlib.sha256()
        self.common.update(b"glimora-tidy 1\0")
        self.common.update(version.encode())
        self.common.update(self.file_hash(shutil.which(tidy) or tidy).encode())
        for arg in extra_args:
            self.common.update(b"\0extra\0" + arg.encode())

    def relative(self, text):
        return text.replace(self.root, "<root>/")

    def file_hash(self, path):
        path = os.path.realpath(path)
        with self.lock:
            known = self.file_hashes.get(path)
        if known is None:
            digest = hashlib.sha256()
            with open(path, "rb") as f:
                for block in iter(lambda: f.read(1 << 20), b""):
                    digest.update(block)
            known = digest.hexdigest()
            with self.lock:
                self.file_hashes[path] = known
        return known

    def configs(self, source):
        """The text of every .clang-tidy from the source's folder up: the tool reads the nearest, which may
        inherit from those above it."""
        found = []
        folder = os.path.dirname(source)
        while True:
            config = os.path.join(folder, ".clang-tidy")
            if os.path.isfile(config):
                found.append(self.relative(config) + "\0" + self.file_hash(config))
            parent = os.path.dirname(folder)
            if parent == folder:
                return found
            folder = parent

    def key(self, entry):
        """The key of ENTRY (a compile command), or None when its source cannot be preprocessed or read."""
        try:
            return self.make_key(entry)
        except OSError:
            return None

    def make_key(self, entry):
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        source = os.path.join(entry["directory"], entry["file"])
        preprocess = []
        skip = False
        for arg in arguments:
            if skip:
                skip = False
            elif arg == "-o":
                skip = True
            elif arg != "-c" and not arg.startswith("-o"):
                preprocess.append(arg)
        with tempfile.TemporaryDirectory() as tmp:
            depfile = os.path.join(tmp, "deps")
            run = subprocess.run(preprocess + ["-E", "-MD", "-MF", depfile, "-MT", "x", "-o", "-"],
                                 cwd=entry["directory"], capture_output=True)
            if run.returncode != 0:
                return None
            with open(depfile, encoding="utf-8", errors="surrogateescape") as f:
                deps = f.read().replace("\\\n", " ").split(":", 1)[1].split()
        digest = self.common.copy()
        digest.update(b"\0command\0" + self.relative(shlex.join(preprocess)).encode())
        digest.update(b"\0source\0" + self.relative(source).encode())
        for config in self.configs(source):
            digest.update(b"\0config\0" + config.encode())
        digest.update(b"\0preprocessed\0" + self.relative(run.stdout.decode("utf-8", "surrogateescape")).encode(
            "utf-8", "surrogateescape"))
        for dep in deps:
            path = os.path.join(entry["directory"], dep)
            digest.update(b"\0dep\0" + self.relative(os.path.normpath(path)).encode() + b"\0" +
                          self.file_hash(path).encode())
        return digest.hexdigest()


def prune(cache):
    """Removes the verdicts that no run has used for KEPT_DAYS."""
    oldest = time.time() - KEPT_DAYS * 86400
    for folder, _, files in os.walk(cache):
        for name in files:
            path = os.path.join(folder, name)
            try:
                if os.path.getmtime(path) < oldest:
                    os.remove(path)
            except OSError:
                pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("root")
    parser.add_argument("regex")
    parser.add_argument("--extra-arg", dest="extra_args", action="append", default=[],
                        help="an argument the analyser adds to each compile command")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--log", help="where the whole report goes (default: standard output)")
    parser.add_argument("--tidy", default="clang-tidy")
    args = parser.parse_args()

    root = os.path.realpath(args.root)
    build = os.path.realpath(args.build)
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    selected = re.compile(args.regex)
    chosen = {}
    for entry in entries:
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if source.startswith(root + "/") and selected.match(source[len(root) + 1:]):
            chosen.setdefault(source, entry)
    if not chosen:
        print("tidy: no source matches " + args.regex, file=sys.stderr)
        return 1

    cache = cache_folder()
    os.makedirs(cache, exist_ok=True)
    keys = Keys(root, build, args.tidy, args.extra_args)
    command = [args.tidy, "-p", build, "--quiet"] + ["--extra-arg=" + a for a in args.extra_args]

    def check(source):
        """Returns (source, passed, from the cache, report)."""
        key = keys.key(chosen[source])
        verdict = os.path.join(cache, key[:2], key[2:]) if key else None
        if verdict and os.path.exists(verdict):
            os.utime(verdict)
            return source, True, True, ""
        run = subprocess.run(command + [source], capture_output=True, text=True, errors="replace")
        report = run.stdout + run.stderr
        passed = run.returncode == 0
        # A pass with warnings (a check that is no error) is not kept, so that they are shown again next time.
        if passed and verdict and not re.search(r"(error|warning):", run.stdout):
            os.makedirs(os.path.dirname(verdict), exist_ok=True)
            with tempfile.NamedTemporaryFile("w", dir=os.path.dirname(verdict), delete=False) as f:
                f.write(os.path.relpath(source, root) + "\n")
            os.replace(f.name, verdict)
        return source, passed, False, report

    log = open(args.log, "w", encoding="utf-8") if args.log else sys.stdout
    failed = []
    cached = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for source, passed, from_cache, report in pool.map(check, sorted(chosen)):
            cached += from_cache
            if report.strip():
                log.write("== " + os.path.relpath(source, root) + "\n" + report)
            if not passed:
                failed.append((os.path.relpath(source, root), report))
    summary = "tidy: %d files, %d of them passed before, %d with findings" % (len(chosen), cached, len(failed))
    log.write(summary + "\n")
    if log is not sys.stdout:
        log.close()
    print(summary)
    for name, report in failed:
        print("== findings in " + name + "\n" + report, file=sys.stderr)
    prune(cache)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the widgets' translations (translations/invenario_LANG.ts).

  check_translations.py LUPDATE SOURCES_LIST OPTIONS... -- TS_FILE...

Each file is up to date with the sources (lupdate, run on a copy with the build's sources and
options, changes nothing: no new text left out, no vanished one kept) and complete: every text
translated, with the same placeholders (%1, %n), the same shortcut after the tab, one access
key where the English has one and none where it has none, and the same HTML tags.
"""
import collections
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?[0-9]+|%n")
TAG = re.compile(r"</?[a-zA-Z][^>]*>")


def access_keys(text):
    """The number of access-key marks: an '&' before a character, '&&' being a plain '&'."""
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def shortcut(text):
    return text.split("\t", 1)[1] if "\t" in text else None


def problems_of(source, translation):
    found = []
    if collections.Counter(PLACEHOLDER.findall(source)) != collections.Counter(PLACEHOLDER.findall(translation)):
        found.append("placeholders differ")
    if shortcut(source) != shortcut(translation):
        found.append("the shortcut after the tab differs")
    if access_keys(source) != access_keys(translation):
        found.append("%d access key(s) instead of %d" % (access_keys(translation), access_keys(source)))
    if collections.Counter(TAG.findall(source)) != collections.Counter(TAG.findall(translation)):
        found.append("HTML tags differ")
    return found


def check_complete(path):
    failures = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = "%s: [%s] %r" % (os.path.basename(path), name, source)
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                failures.append("%s is %s" % (where, kind))
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for form in forms:
                if not form.strip():
                    failures.append("%s has an empty translation" % where)
                for problem in problems_of(source, form):
                    failures.append("%s -> %r: %s" % (where, form, problem))
    return failures


def check_up_to_date(lupdate, sources, options, ts_files):
    failures = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, "@" + sources, *options, "-ts", *copies], capture_output=True, text=True)
        if run.returncode != 0:
            return ["lupdate failed: " + run.stderr]
        for ts, copy in zip(ts_files, copies):
            if not filecmp.cmp(ts, copy, shallow=False):
                failures.append("%s is not up to date with the sources: build the target update_translations, "
                                "translate what it adds and commit it" % ts)
    return failures


def main(argv):
    split = argv.index("--")
    lupdate, sources, options, ts_files = argv[1], argv[2], argv[3:split], argv[split + 1:]
    failures = check_up_to_date(lupdate, sources, options, ts_files)
    for ts in ts_files:
        failures += check_complete(ts)
    for failure in failures:
        print(failure)
    print("%d problem(s) in %d translation file(s)" % (len(failures), len(ts_files)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

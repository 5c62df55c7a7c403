#!/usr/bin/env python3
"""Keeps the zh, ja and ko catalogues (.ts) of the plug-ins and libraries in
step with the texts of their sources.

lupdate reads the texts. Before it runs, the sources are copied to a scratch
folder, and the calls of the little translation helpers that some files define
(a free "tr(text)" or "translate(context, text)" that forwards to
QCoreApplication::translate with a fixed context) are rewritten as
QT_TRANSLATE_NOOP(context, text), because lupdate cannot see through them.
Texts that reach a translation only through a table (a "const char*" field
passed on later) are listed by hand in translations/extra-texts.h, which
lupdate reads as well.

The fresh extract is then merged with the catalogue in the tree: known texts
keep their translation, new ones are added as unfinished, texts that left the
sources are dropped. Messages are written sorted, without source locations.

Texts with a number that decides their grammar (tr(text, comment, n) with
"%n" in the text) are plural messages: each language gives as many forms as
its grammar has (Chinese, Japanese and Korean one, English two). The English
catalogue (<name>_en.ts) holds those texts only, with their singular and
plural forms; every other English text is its own source.

    catalogues.py update <root>   rewrite the catalogues
    catalogues.py check  <root>   list what is missing, exit 1 if anything is
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

LANGUAGES = ["zh", "ja", "ko"]
# Forms of a plural message in each language (Qt's rules for them).
PLURAL_FORMS = {"en": 2, "zh": 1, "ja": 1, "ko": 1}
# Further folders whose texts a catalogue carries for a library without
# catalogues of its own (its texts show inside the viewer all the same).
EXTRA = {
    "Widgetry": ["tunables/src", "tunables/include", "core/logging/src"],
    "Zeltoscope": ["platform/ventrix/src", "platform/ventrix/include"],
}
# Catalogues that hold no messages on purpose.
EMPTY = set()
# Contexts that lupdate's parser gets wrong (a class declared in a header of
# another folder, a namespace closed inside a header): the class the texts
# are really translated in.
CONTEXT_FIX = {
    "CLoggingDockWidgetFactory": "Plugin::Zeltoscope::CLoggingDockWidgetFactory",
    "Problem": "Plugin::Faultguide::Problem",
    "Plugin::Faultguide::Constants": "Plugin::Faultguide::Problem",
}
SKIP_DIRS = {"tests", "translations", "featuretexts"}
SOURCE_EXT = (".cpp", ".h", ".qml", ".ui", ".js")

LITERALS = r'((?:"(?:[^"\\\n]|\\.)*"\s*)+)'
ONE_ARG = re.compile(
    r'(?:static\s+)?(?:QString|auto)\s+(\w+)\s*(?:=\s*\[\]\s*)?\(\s*const\s+char\s*\*\s*\w+\s*\)\s*'
    r'(?:->\s*QString\s*)?\{\s*return\s+QCoreApplication::translate\(\s*"([^"]*)"\s*,\s*\w+\s*\)\s*;\s*\}\s*;?')
TWO_ARG = re.compile(
    r'(?:static\s+)?QString\s+(\w+)\s*\(\s*const\s+char\s*\*\s*\w+\s*,\s*const\s+char\s*\*\s*\w+\s*\)\s*'
    r'\{\s*return\s+QCoreApplication::translate\(\s*\w+\s*,\s*\w+\s*\)\s*;\s*\}')
CONST_CHAR = re.compile(r'const\s+char\s*\*\s*(?:const\s+)?(\w+)\s*=\s*"([^"]*)"\s*;')
UI_CLASS = re.compile(r'\b(?:class|struct)\s+(?:\w+\s+)?(Ui_\w+)|\bUi_\w+::')


def call_pattern(name, args):
    return re.compile(r'(?<![\w.>:])' + name + r'\s*\(\s*' + args + r'\)')


def rewrite(text, warnings, path):
    """Returns the text with helper calls turned into QT_TRANSLATE_NOOP and
    the map of contexts lupdate gives to classes without Q_OBJECT that use a
    helper named tr (their texts belong to the helper's context)."""
    remap = {}
    for match in list(ONE_ARG.finditer(text)):
        name, context = match.group(1), match.group(2)
        if name == "tr" and UI_CLASS.search(text):
            # A form class (no Q_OBJECT) calls the helper: lupdate files the
            # texts under the form class; they belong to the helper's context.
            for ui in set(re.findall(r'\b(Ui_\w+)', text)):
                remap[ui] = context
            continue
        start = text.find(match.group(0))
        end = len(text)
        if "[" in match.group(0):
            # A lambda serves the rest of its function only.
            close = text.find("\n}", start)
            end = close if close >= 0 else end
        pattern = call_pattern(name, LITERALS)
        region = pattern.sub(lambda m: 'QT_TRANSLATE_NOOP("%s", %s)' % (context, m.group(1).strip()),
                             text[start + len(match.group(0)):end])
        text = text[:start] + region + text[end:]
    for match in list(TWO_ARG.finditer(text)):
        name = match.group(1)
        text = text.replace(match.group(0), "")
        pattern = call_pattern(name, r'("[^"]*"|\w+)\s*,\s*' + LITERALS)

        def replace(m):
            first = m.group(1)
            if first.startswith('"'):
                context = first[1:-1]
            else:
                known = [c for c in CONST_CHAR.finditer(text, 0, m.start()) if c.group(1) == first]
                if not known:
                    warnings.append("%s: context %s of %s(...) not found" % (path, first, name))
                    return m.group(0)
                context = known[-1].group(2)
            return 'QT_TRANSLATE_NOOP("%s", %s)' % (context, m.group(2).strip())

        text = pattern.sub(replace, text)
    return text, remap


def catalogues(root):
    """(name, folder, source folders) of every catalogue set in the tree."""
    found = []
    for ts in sorted(glob.glob(os.path.join(root, "**", "translations", "*_zh.ts"), recursive=True)):
        folder = os.path.dirname(ts)
        rel = os.path.relpath(folder, root)
        if rel.startswith("build") or "/tests/" in "/" + rel + "/":
            continue
        lib = os.path.dirname(folder)
        name = os.path.basename(ts)[: -len("_zh.ts")]
        sources = [os.path.join(lib, e) for e in sorted(os.listdir(lib))
                   if e not in SKIP_DIRS and e != "CMakeLists.txt"]
        sources += [os.path.join(root, e) for e in EXTRA.get(name, [])]
        extra = os.path.join(folder, "extra-texts.h")
        if os.path.exists(extra):
            sources.append(extra)
        found.append((name, folder, sources))
    return found


def source_files(paths):
    for path in paths:
        if os.path.isfile(path):
            if path.endswith(SOURCE_EXT):
                yield path
            continue
        for base, dirs, files in os.walk(path):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            for f in sorted(files):
                if f.endswith(SOURCE_EXT):
                    yield os.path.join(base, f)


def extract(root, sources, scratch, warnings):
    """Runs lupdate over rewritten copies; returns {(context, source): comment}
    and the set of plural messages among them."""
    copy = os.path.join(scratch, "src")
    shutil.rmtree(copy, ignore_errors=True)
    remap = {}
    for path in source_files(sources):
        target = os.path.join(copy, os.path.relpath(path, root))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        if path.endswith((".cpp", ".h")):
            text, found = rewrite(text, warnings, os.path.relpath(path, root))
            remap.update(found)
        with open(target, "w", encoding="utf-8") as f:
            f.write(text)
    out = os.path.join(scratch, "extract.ts")
    if os.path.exists(out):
        os.remove(out)
    lupdate = os.environ.get("LUPDATE") or shutil.which("lupdate") or "/usr/lib/qt5/bin/lupdate"
    includes = []
    for base, dirs, _ in os.walk(copy):
        if os.path.basename(base) in ("include", "src"):
            includes += ["-I", base]
    result = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-no-ui-lines",
                             "-extensions", "cpp,h,qml,ui,js"] + includes + [copy, "-ts", out],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise SystemExit("lupdate failed: " + result.stderr)
    messages = {}
    plural = set()
    for context in ET.parse(out).getroot().findall("context"):
        name = context.findtext("name") or ""
        name = remap.get(name.split("::")[-1], name)
        name = CONTEXT_FIX.get(name, name)
        for message in context.findall("message"):
            key = (name, message.findtext("source") or "")
            messages[key] = message.findtext("comment") or ""
            if message.get("numerus") == "yes":
                plural.add(key)
    return messages, plural


def read_catalogue(path):
    """{(context, source): translation or None when unfinished}, and the
    language; a plural message's translation is the tuple of its forms."""
    tree = ET.parse(path).getroot()
    known = {}
    for context in tree.findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") is None
            if message.get("numerus") == "yes":
                forms = tuple(f.text or "" for f in translation.findall("numerusform")) if finished else ()
                value = forms if forms and all(forms) else None
            else:
                value = translation.text if finished and (translation.text or "") else None
            known[(name, message.findtext("source") or "")] = value
    return known, tree.get("language")


def write_catalogue(path, language, messages, comments, plural=frozenset(), forms=1):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s">' % language]
    current = None
    for (context, source) in sorted(messages):
        if context != current:
            if current is not None:
                lines.append("</context>")
            lines += ["<context>", "    <name>%s</name>" % escape(context)]
            current = context
        translation = messages[(context, source)]
        numerus = (context, source) in plural
        lines.append('    <message numerus="yes">' if numerus else "    <message>")
        lines.append("        <source>%s</source>" % escape(source, {'"': "&quot;"}))
        if comments.get((context, source)):
            lines.append("        <comment>%s</comment>" % escape(comments[(context, source)]))
        if numerus:
            given = translation if isinstance(translation, tuple) and len(translation) == forms else None
            lines.append('        <translation type="unfinished">' if given is None else "        <translation>")
            for form in given or ("",) * forms:
                lines.append("            <numerusform>%s</numerusform>" % escape(form, {'"': "&quot;"}))
            lines.append("        </translation>")
        elif translation is None:
            lines.append('        <translation type="unfinished"></translation>')
        else:
            lines.append("        <translation>%s</translation>" % escape(translation, {'"': "&quot;"}))
        lines.append("    </message>")
    if current is not None:
        lines.append("</context>")
    lines.append("</TS>")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("update", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    mode, root = sys.argv[1], os.path.abspath(sys.argv[2])
    failed = False
    warnings = []
    with tempfile.TemporaryDirectory() as scratch:
        for name, folder, sources in catalogues(root):
            extracted, plural = ({}, set()) if name in EMPTY else extract(root, sources, scratch, warnings)
            languages = list(LANGUAGES)
            if os.path.exists(os.path.join(folder, "%s_en.ts" % name)):
                languages.append("en")
            for language in languages:
                path = os.path.join(folder, "%s_%s.ts" % (name, language))
                known, file_language = read_catalogue(path) if os.path.exists(path) else ({}, language)
                # The English catalogue gives the plural forms only. A text
                # that became plural, or stopped being, is translated anew.
                wanted = [key for key in extracted if language != "en" or key in plural]
                merged = {}
                for key in wanted:
                    value = known.get(key)
                    if isinstance(value, tuple) != (key in plural) or (
                            key in plural and len(value) != PLURAL_FORMS[language]):
                        value = None
                    merged[key] = value
                text = write_catalogue(path, file_language or language, merged, extracted, plural,
                                       PLURAL_FORMS[language])
                rel = os.path.relpath(path, root)
                if mode == "update":
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(text)
                    continue
                missing = [key for key, value in merged.items() if value is None]
                dropped = [key for key in known if key not in merged]
                with open(path, encoding="utf-8") as f:
                    stale = f.read() != text
                for context, source in missing:
                    print("%s: to translate: [%s] %s" % (rel, context, source))
                for context, source in dropped:
                    print("%s: no longer in the sources: [%s] %s" % (rel, context, source))
                if stale and not missing and not dropped:
                    print("%s: not in the written form; run tools/update-translations.sh" % rel)
                failed = failed or bool(missing or dropped or stale)
    for warning in sorted(set(warnings)):
        print("warning: " + warning, file=sys.stderr)
    if mode == "check":
        if failed:
            print("Run tools/update-translations.sh, translate the entries marked unfinished "
                  "in the catalogues named above, then run the check again.")
            return 1
        print("All catalogues are complete.")
    return 0


if __name__ == "__main__":
    sys.exit(main())

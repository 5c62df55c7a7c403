#!/usr/bin/env python3
"""Writes the feature-text catalogues genicam_<language>.ts of the
documentation pane from the list of features (features.jsonl, written by the
zs_featurelist tool from the node maps) and the hand-written texts
(texts_*.py: per feature a display name and a core sentence in each language).

update-features.sh lists the features again from a build and runs this script.

For every feature the catalogue of each language gets
  <Name>_DisplayName   the display name,
  <Name>_Tooltip       the core sentence,
  <Name>_Description   sentences composed from the node's interface type,
                       unit, range and access (the core sentence when there
                       are none),
and for every enumeration entry EnumEntry_<Name>_<Entry>_Tooltip. The
contexts are the documentation contexts the pane looks texts up in.

    generate.py            rewrite the nine catalogues
    generate.py --check    fail when a catalogue is not what would be written
"""
import glob
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from templates import LANGUAGES, T, UNITS  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "translations"))
from catalogues import write_catalogue  # noqa: E402  (one writer for every .ts file)

LABELS = {
    "ZeltoNodeName": {"de": "Knotenname", "en": "Node Name", "es": "Nombre del nodo", "fr": "Nom du nœud",
                      "it": "Nome del nodo", "ja": "ノード名", "ko": "노드 이름", "ru": "Имя узла", "zh": "节点名称"},
    "ZeltoInterfaceType": {"de": "Schnittstellentyp", "en": "Interface Type", "es": "Tipo de interfaz",
                           "fr": "Type d'interface", "it": "Tipo di interfaccia", "ja": "インターフェイスの型",
                           "ko": "인터페이스 형식", "ru": "Тип интерфейса", "zh": "接口类型"},
    "ZeltoCppEnumType": {"de": "C++-Aufzählungstyp", "en": "C++ Enum Type", "es": "Tipo enumerado de C++",
                         "fr": "Type énuméré C++", "it": "Tipo enumerativo C++", "ja": "C++ 列挙型",
                         "ko": "C++ 열거형", "ru": "Тип перечисления C++", "zh": "C++ 枚举类型"},
    "ZeltoCppSampleCode": {"de": "C++-Beispielcode", "en": "C++ sample code", "es": "Código de ejemplo en C++",
                           "fr": "Exemple de code C++", "it": "Codice di esempio C++", "ja": "C++ サンプル コード",
                           "ko": "C++ 예제 코드", "ru": "Пример кода на C++", "zh": "C++ 示例代码"},
    "ZeltoPossibleValues": {"de": "Mögliche Werte", "en": "Possible Values", "es": "Valores posibles",
                            "fr": "Valeurs possibles", "it": "Valori possibili", "ja": "設定可能な値",
                            "ko": "가능한 값", "ru": "Возможные значения", "zh": "可能的值"},
    "ZeltoSymbolicName": {"de": "Symbolischer Name", "en": "Symbolic Name", "es": "Nombre simbólico",
                          "fr": "Nom symbolique", "it": "Nome simbolico", "ja": "シンボル名", "ko": "기호 이름",
                          "ru": "Символьное имя", "zh": "符号名称"},
    "ZeltoCppEnumValue": {"de": "C++-Aufzählungswert", "en": "C++ Enum Value", "es": "Valor enumerado de C++",
                          "fr": "Valeur énumérée C++", "it": "Valore enumerativo C++", "ja": "C++ 列挙値",
                          "ko": "C++ 열거 값", "ru": "Значение перечисления C++", "zh": "C++ 枚举值"},
    "ZeltoGetHelp": {"de": "Hilfe", "en": "Get Help", "es": "Obtener ayuda", "fr": "Aide", "it": "Guida",
                     "ja": "ヘルプ", "ko": "도움말", "ru": "Справка", "zh": "获取帮助"},
}


def load_features():
    features = {}
    with open(os.path.join(HERE, "features.jsonl"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            node = json.loads(line)
            key = (node["context"], node["name"])
            known = features.get(key)
            if known is None:
                node["sources"] = [node["source"]]
                features[key] = node
                continue
            known["sources"].append(node["source"])
            # A range that differs between cameras is not stated.
            for field in ("min", "max", "inc", "unit"):
                if known.get(field) != node.get(field):
                    known.pop(field, None)
            if node.get("writable"):
                known["writable"] = True
            # Nor are entries that differ: the text would name or count
            # values a camera does not offer.
            names = [e["name"] for e in known.get("entries", [])]
            if set(names) != {e["name"] for e in node.get("entries", [])}:
                known["entriesVary"] = True
            for entry in node.get("entries", []):
                if entry["name"] not in names:
                    known.setdefault("entries", []).append(entry)
    return features


def load_texts():
    """{name or context/name: {language: (display name, core sentence)}}."""
    texts = {}
    for path in sorted(glob.glob(os.path.join(HERE, "texts_*.py"))):
        spec = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        for name, rows in module.TEXTS.items():
            texts[name] = dict(zip(LANGUAGES, rows))
    return texts


def unit_text(unit, language):
    if not unit:
        return ""
    shown = UNITS.get(unit, {}).get(language) or UNITS.get(unit, {}).get("*") or unit
    return T["unit"][language].format(u=shown)


def number(text):
    try:
        value = float(text)
    except (TypeError, ValueError):
        return text
    if value.is_integer() and abs(value) < 1e15:
        return str(int(value))
    return "%g" % value


def type_sentence(node, language):
    kind = node["type"]
    unit = unit_text(node.get("unit"), language)
    # The range is written with the places {min}, {max} and {inc}: the pane
    # fills in the feature's limits as they are when it is shown (many follow
    # other features, as OffsetX follows Width).
    if kind == "IInteger":
        if "min" in node and "max" in node and "inc" in node:
            return T["int_range"][language].format(min="{min}", max="{max}", inc="{inc}", unit=unit)
        return T["int"][language].format(unit=unit)
    if kind == "IFloat":
        if "min" in node and "max" in node:
            return T["float_range"][language].format(min="{min}", max="{max}", unit=unit)
        return T["float"][language].format(unit=unit)
    if kind == "IBoolean":
        return T["bool"][language]
    if kind == "ICommand":
        return T["command"][language]
    if kind == "IString":
        return T["string"][language]
    if kind == "IEnumeration":
        if node.get("entriesVary"):
            return T["enum_varies"][language]
        names = [e["displayName"] or e["name"] for e in node.get("entries", [])]
        if len(names) > 8:
            return T["enum_more"][language].format(count=len(names),
                                                   entries=T["entry_separator"][language].join(names[:6]))
        return T["enum"][language].format(entries=T["entry_separator"][language].join(names))
    if kind == "ICategory":
        return T["category"][language]
    if kind == "IRegister":
        return T["register"][language]
    return ""


def join(language, *parts):
    parts = [p for p in parts if p]
    return ("" if language in ("ja", "zh") else " ").join(parts)


def build(features, texts):
    catalogues = {language: {} for language in LANGUAGES}
    missing = []
    for (context, name), node in sorted(features.items()):
        text = texts.get(context + "/" + name) or texts.get(name)
        if text is None:
            missing.append((context, name))
            continue
        for language in LANGUAGES:
            display, core = text[language]
            entries = catalogues[language].setdefault(context, {})
            entries[name + "_DisplayName"] = display
            entries[name + "_Tooltip"] = core
            access = ""
            if not node.get("writable") and node["type"] not in ("ICategory", "ICommand"):
                access = T["readonly"][language]
            # The page shows the tooltip in bold above the description, so
            # the description does not start with it again.
            entries[name + "_Description"] = join(language, type_sentence(node, language), access) or core
            for entry in node.get("entries", []):
                entries["EnumEntry_%s_%s_Tooltip" % (name, entry["name"])] = T["entry"][language].format(
                    feature=display, entry=entry["displayName"] or entry["name"])
    for language in LANGUAGES:
        labels = catalogues[language].setdefault("GenICam", {})
        for key, values in LABELS.items():
            labels[key] = values[language]
    return catalogues, missing


def main():
    check = "--check" in sys.argv[1:]
    catalogues, missing = build(load_features(), load_texts())
    failed = False
    for context, name in missing:
        print("no texts for %s/%s" % (context or "(event grabber)", name))
    for language in LANGUAGES:
        path = os.path.join(HERE, "genicam_%s.ts" % language)
        messages = {(context, key): text for context, entries in catalogues[language].items()
                    for key, text in entries.items()}
        text = write_catalogue(path, language, messages, {})
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    print("%s is out of date; run %s" % (os.path.basename(path), os.path.basename(__file__)))
                    failed = True
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A unity build compiles each batch of sources (CMake's Unity/unity_N_*.cxx) as one
file, so what a source keeps to itself reaches the sources after it in the batch.
Two sources of one batch that declare the same file-local name (in an anonymous
namespace, or static at file scope) either fail to compile or, worse, overload
each other silently; a macro one source defines can change the next. This check
lists such names, batch by batch, so that they are renamed or given one home.

    unity_check.py BUILD_DIR     exit 0 when no batch shares a name, 1 otherwise

The reading is textual, of sources written in this project's style: one
declaration a line, anonymous namespaces opened with `namespace {`.
"""
import pathlib
import re
import sys

# gtest's printer hook: overloaded on purpose, one per parameter type.
OVERLOADED_ON_PURPOSE = {"PrintTo"}

DECLARATIONS = [
    re.compile(r"^\s*(?:template\s*<[^;{]*>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)"),
    re.compile(r"^\s*using\s+(\w+)\s*="),
    # functions, then variables: a type, then the name
    re.compile(r"^\s*(?:(?:static|inline|constexpr|const|thread_local)\s+)*[\w:<>,*&\s]+?[\s*&](\w+)\s*\("),
    re.compile(r"^\s*(?:(?:static|inline|constexpr|const|thread_local)\s+)*[\w:<>,*&\s]+?[\s*&](\w+)\s*(?:=|\[|\{|;)"),
]
NOT_NAMES = {"if", "for", "while", "switch", "return", "else", "operator", "TEST", "TEST_F", "TEST_P"}


def without_comments_and_strings(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    return re.sub(r"'(\\.|[^'\\\n])'", "''", text)


def file_local_names(text):
    """Names declared in an anonymous namespace or static at namespace scope."""
    names = set()
    depth = 0
    anonymous = []   # depths of open anonymous namespace bodies
    named = []       # depths of open named namespace bodies
    for line in text.split("\n"):
        stripped = line.strip()
        in_anonymous = bool(anonymous) and depth == anonymous[-1]
        static_at_namespace_scope = depth == len(named) and stripped.startswith("static ")
        namespace_alias = re.match(r"namespace\s+\w+\s*=|using\s+namespace\b", stripped)
        if (in_anonymous or static_at_namespace_scope) and stripped and not stripped.startswith("#") \
                and not namespace_alias:
            for pattern in DECLARATIONS:
                m = pattern.match(line)
                if m and m.group(1) not in NOT_NAMES:
                    names.add(m.group(1))
                    break
        for i, ch in enumerate(line):
            if ch == "{":
                depth += 1
                if re.search(r"\bnamespace\s*$", line[:i]):
                    anonymous.append(depth)
                elif re.search(r"\bnamespace\s+[\w:]+\s*$", line[:i]):
                    named.append(depth)
            elif ch == "}":
                if anonymous and anonymous[-1] == depth:
                    anonymous.pop()
                if named and named[-1] == depth:
                    named.pop()
                depth -= 1
    return names - OVERLOADED_ON_PURPOSE


def macros(text):
    """Macros a source defines and leaves defined."""
    defined = set(re.findall(r"^\s*#\s*define\s+(\w+)", text, re.M))
    return defined - set(re.findall(r"^\s*#\s*undef\s+(\w+)", text, re.M))


def main():
    build = pathlib.Path(sys.argv[1])
    problems = []
    batches = sorted(build.rglob("Unity/unity_*.cxx"))
    for batch in batches:
        sources = re.findall(r'^#include "([^"]+)"', batch.read_text(), re.M)
        texts = {s: without_comments_and_strings(pathlib.Path(s).read_text(errors="replace")) for s in sources}
        declared = {}
        for source in sources:
            for name in file_local_names(texts[source]):
                declared.setdefault(name, []).append(source)
        for name, where in sorted(declared.items()):
            if len(where) > 1:
                problems.append(f"{batch.relative_to(build)}: file-local name '{name}' in {', '.join(where)}")
        for i, source in enumerate(sources):
            for macro in macros(texts[source]):
                users = [s for s in sources[i + 1:] if re.search(r"\b" + macro + r"\b", texts[s])]
                if users:
                    problems.append(f"{batch.relative_to(build)}: macro {macro} of {source} reaches {', '.join(users)}")
    for p in problems:
        print(p)
    print(f"unity_check: {len(batches)} batches, {len(problems)} shared name(s)"
          + ("; rename them or give them one home (a header both include)" if problems else ""))
    return 1 if problems else 0


sys.exit(main())

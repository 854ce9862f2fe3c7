#!/usr/bin/env python3
"""Runs scripts/layers on a small tree of three engine libraries and two of the framework, each time with one rule
broken, and checks that it fails and says where and why."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "layers")

LIBRARIES = {
    "engine-base": ("src/engine/base", "", "fmt::fmt", ""),
    "engine-net": ("src/engine/net", "", "engine-base", "libcurl"),
    "engine-render": ("src/engine/render", "", "engine-base", "sdl2 glesv2"),
    "engine": ("src/engine", "FLAT", "engine-base engine-net engine-render", ""),
    "morvana-toolbox": ("src/morvana/toolbox", "", "engine-net", "pugixml"),
    "morvana-ui": ("src/morvana/ui", "", "morvana-toolbox engine-render", ""),
}

# Every rule is kept here: a library's own internal header, third-party headers in the engine, the standard and
# system headers, fmt through engine-base, and a package that a framework library names.
FILES = {
    "src/engine/base/Text.h": "#include <string>\n#include <fmt/format.h>\n",
    "src/engine/net/Http.h": '#include "engine/base/Text.h"\n',
    "src/engine/net/Http.cpp": '#include "engine/net/Http.h"\n#include <curl/curl.h>\n',
    "src/engine/render/Mesh.h": '#include "engine/base/Text.h"\n',
    "src/engine/render/Mesh.cpp": '#include "engine/render/Mesh.h"\n#include "engine/render/internal/Draw.h"\n'
                                  "#include <SDL2/SDL.h>\n#include <GLES3/gl3.h>\n",
    "src/engine/render/internal/Draw.h": '#include "engine/render/Mesh.h"\n#include "Shaders.inc"\n',
    "src/engine/Engine.cpp": '#include "engine/net/Http.h"\n#include "engine/render/Mesh.h"\n',
    "src/morvana/toolbox/Xml.h": '#include "engine/net/Http.h"\n#include <vector>\n',
    "src/morvana/toolbox/Xml.cpp": '#include "morvana/toolbox/Xml.h"\n#include <pugixml.hpp>\n#include <unistd.h>\n',
    "src/engine/render/Register.h": "namespace Engine {\nvoid RegisterRender();\n}\n",
    "src/morvana/ui/Register.h": "namespace Morvana {\nvoid RegisterUi();\n}\n",
    "src/morvana/ui/Button.h": '#include "morvana/toolbox/Xml.h"\n#include "engine/render/Mesh.h"\n'
                               "#include <fmt/format.h>\n",
}


def make_tree(root, libraries, files):
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as file:
            file.write(text)
    listing = os.path.join(root, "libraries.txt")
    with open(listing, "w", encoding="utf-8") as file:
        for name, fields in libraries.items():
            file.write("\t".join((name,) + fields) + "\n")
    return listing


def run(libraries=LIBRARIES, files=FILES):
    with tempfile.TemporaryDirectory() as root:
        listing = make_tree(root, libraries, files)
        result = subprocess.run([sys.executable, SCRIPT, root, listing], capture_output=True, text=True)
    return result.returncode, result.stdout


def adding(path, line):
    files = dict(FILES)
    files[path] = files.get(path, "") + line + "\n"
    return files


def linking(name, links):
    libraries = dict(LIBRARIES)
    folder, flat, _, packages = libraries[name]
    libraries[name] = (folder, flat, links, packages)
    return libraries


class LayersTest(unittest.TestCase):
    def test_a_tree_that_keeps_every_rule_passes(self):
        self.assertEqual(run(), (0, ""))

    def test_each_broken_include_is_reported_where_it_is(self):
        cases = [
            ("src/engine/net/Http.cpp", '#include "engine/render/Mesh.h"',
             "src/engine/net/Http.cpp:3: includes engine/render/Mesh.h of engine-render, which engine-net does not link"),
            ("src/engine/base/Text.h", '#include "engine/net/Http.h"',
             "src/engine/base/Text.h:3: includes engine/net/Http.h of engine-net, which lies above engine-base"),
            ("src/engine/render/Mesh.cpp", '#include "morvana/ui/Button.h"',
             "src/engine/render/Mesh.cpp:5: includes morvana/ui/Button.h of morvana-ui, which lies above"),
            ("src/morvana/ui/Button.cpp", '#include "engine/render/internal/Draw.h"',
             "src/morvana/ui/Button.cpp:1: includes engine/render/internal/Draw.h, which is internal to engine-render"),
            ("src/morvana/ui/Button.cpp", "#include <pugixml.hpp>",
             "src/morvana/ui/Button.cpp:1: includes the third-party header pugixml.hpp"),
        ]
        cases += [("src/morvana/ui/View.cpp", f"#include <{header}>",
                   f"src/morvana/ui/View.cpp:1: includes the third-party header {header}")
                  for header in ("SDL2/SDL.h", "SDL.h", "GLES3/gl3.h", "GL/gl.h", "btBulletDynamicsCommon.h",
                                 "curl/curl.h", "libavformat/avformat.h", "nlohmann/json.hpp", "tiny_gltf.h")]
        for path, line, fault in cases:
            with self.subTest(line=line, path=path):
                code, output = run(files=adding(path, line))
                self.assertEqual(code, 1)
                self.assertEqual(len(output.splitlines()), 1, output)
                self.assertIn(fault, output)

    def test_links_name_what_the_library_includes(self):
        cases = [
            ("morvana-ui", "morvana-toolbox engine-render engine-net",
             "morvana-ui: links engine-net but includes none of its headers"),
            ("morvana-toolbox", "engine", "morvana-toolbox: links engine, which gathers whole libraries"),
            ("engine-base", "engine-render", "engine-base: its links go round in a circle"),
        ]
        for name, links, fault in cases:
            with self.subTest(name=name, links=links):
                code, output = run(libraries=linking(name, links))
                self.assertEqual(code, 1)
                self.assertIn(fault, output)

    def test_each_library_registers_in_its_register_header_under_its_name(self):
        cases = [
            ("src/engine/render/Mesh.h", "void RegisterMeshes();",
             "src/engine/render/Mesh.h:2: declares RegisterMeshes, but engine-render registers in "
             "src/engine/render/Register.h"),
            ("src/morvana/ui/Register.h", "void RegisterUiToolkit();",
             "src/morvana/ui/Register.h:4: declares RegisterUiToolkit, but the registration of morvana-ui is RegisterUi"),
        ]
        for path, line, fault in cases:
            with self.subTest(line=line):
                code, output = run(files=adding(path, line))
                self.assertEqual(code, 1)
                self.assertEqual(output.splitlines(), [fault])

    def test_a_missing_link_is_found_through_the_closure(self):
        # Without engine-render, the button's mesh is out of reach, though engine-base below it stays in reach.
        code, output = run(libraries=linking("morvana-ui", "morvana-toolbox"))
        self.assertEqual(code, 1)
        self.assertEqual(output.splitlines(), [
            "src/morvana/ui/Button.h:2: includes engine/render/Mesh.h of engine-render, which morvana-ui does not link"])


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""The class-wide field check on small made-up headers: it names each mutable static field and lets
constants, functions and the runtime's own root pass."""

import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
_loader = importlib.machinery.SourceFileLoader("check_statics", os.path.join(HERE, "check-statics"))
_spec = importlib.util.spec_from_loader("check_statics", _loader)
check_statics = importlib.util.module_from_spec(_spec)
_loader.exec_module(check_statics)


class StaticsCheck(unittest.TestCase):
    def test_each_kind_of_line(self):
        cases = [
            ("static inline int count = 0;", ["count"]),
            ("    static inline std::shared_ptr<PlayerData> data;", ["data"]),
            ("    static inline ScreenRect safeArea{0, 0, 1280, 720};", ["safeArea"]),
            ("    static std::string folder;", ["folder"]),
            ("    static inline T* instance = nullptr;", ["instance"]),
            ("    static constexpr float fixedDeltaTime = 0.02f;", []),
            ("    static const std::string kName;", []),
            ("    static inline constexpr int kTabs = 6;", []),
            ("    static State& state();", []),
            ("    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {", []),
            ("    static std::optional<EnemySectionTemplate>", []),
            ("    // static inline int commentedOut = 0;", []),
            ("    static_assert(sizeof(int) == 4);", []),
            ("    static thread_local int perThread;", []),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual([name for _, name in check_statics.fields(line + "\n")], expected)

    def test_a_tree_names_the_field_and_lets_the_root_pass(self):
        base = tempfile.mkdtemp()
        for path, text in {
            "src/engine/Runtime.h": "class Runtime {\n    static inline Runtime* current_ = nullptr;\n};\n",
            "src/ui/Menu.h": "struct Menu {\n    static inline bool open = false;\n};\n",
            "src/ui/Menu.cpp": "static int notAHeader = 0;\n",
        }.items():
            os.makedirs(os.path.dirname(os.path.join(base, path)), exist_ok=True)
            with open(os.path.join(base, path), "w", encoding="utf-8") as out:
                out.write(text)
        problems = check_statics.check(base, ["src"])
        self.assertEqual(len(problems), 1)
        self.assertTrue(problems[0].startswith("src/ui/Menu.h:2: mutable static field `open`"))


if __name__ == "__main__":
    unittest.main()

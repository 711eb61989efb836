#!/usr/bin/env python3
"""The statics check on small made-up sources: it names each mutable static field, function-local static
and namespace-scope variable, and lets constants, functions, declarations and the allowed ones pass."""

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

    def test_each_kind_of_source(self):
        cases = [
            # function-local statics
            ("int& Count() {\n    static int count = 0;\n    return count;\n}\n", [(2, "count")]),
            ("auto& Sink() {\n    static std::function<void(std::string_view)> sink;\n    return sink;\n}\n",
             [(2, "sink")]),
            ("void F() {\n    if (x) {\n        static thread_local std::vector<int> seen{1, 2};\n    }\n}\n",
             [(3, "seen")]),
            ("void F() {\n    auto g = [] {\n        static bool once = true;\n    };\n}\n", [(3, "once")]),
            ("const std::string& Name() {\n    static const std::string name = \"a;{\";\n    return name;\n}\n", []),
            ("int F() {\n    static constexpr int kSteps = 3;\n    return kSteps;\n}\n", []),
            ("void F() {\n    // static int commentedOut = 0;\n    int local = 0;\n    static_cast<void>(local);\n}\n", []),
            ("void F() {\n    struct Local {\n        static int Twice(int a) { return 2 * a; }\n    };\n}\n", []),
            # namespace-scope variables
            ("namespace {\nFileSystem* deviceFileSystem = nullptr;\n}\n", [(2, "deviceFileSystem")]),
            ("namespace {\nconst Clock* deviceClock = nullptr;\n}\n", [(2, "deviceClock")]),
            ("static std::vector<int> table{1, 2};\n", [(1, "table")]),
            ("namespace a::b {\nint counts[4] = {};\n}\n", [(2, "counts")]),
            ("namespace {\nClock* const fixed = &clock;\nconstexpr std::array<int, 2> kSteps{1, 2};\n"
             "const std::string kPoint = \".\";\n}\n", []),
            ("namespace {\nint Count();\nstatic int Helper(int a) {\n    return a;\n}\nusing Maker = int (*)();\n"
             "extern int elsewhere;\nstruct Plain {\n    int field = 0;\n};\nenum class Kind { a, b };\n}\n", []),
            ("template <class T> T& Get() {\n    return value<T>;\n}\nstatic_assert(sizeof(int) == 4);\n", []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual([(number, name) for number, _, name in check_statics.mutable_statics(text)],
                                 expected)

    def test_a_tree_names_the_state_and_lets_the_allowed_pass(self):
        base = tempfile.mkdtemp()
        for path, text in {
            "src/engine/Runtime.h": "class Runtime {\n    static inline Runtime* current_ = nullptr;\n};\n",
            "src/engine/ClassStates.cpp": "auto& Makers() {\n    static std::vector<Maker> makers;\n"
                                          "    return makers;\n}\n",
            "src/ui/Menu.h": "struct Menu {\n    static inline bool open = false;\n};\n",
            "src/ui/Menu.cpp": "namespace {\nint opened = 0;\nstruct Tab {\n    static inline int count = 0;\n};\n}\n",
            "tools/headless/Options.cpp": "namespace {\nint verbosity = 0;\n}\n",
        }.items():
            os.makedirs(os.path.dirname(os.path.join(base, path)), exist_ok=True)
            with open(os.path.join(base, path), "w", encoding="utf-8") as out:
                out.write(text)
        problems = check_statics.check(base, ["src", "tools"])
        self.assertEqual([problem.split(";")[0] for problem in problems], [
            "src/ui/Menu.cpp:2: mutable namespace-scope variable `opened`",
            "src/ui/Menu.cpp:4: mutable static field `count`",
            "src/ui/Menu.h:2: mutable static field `open`",
        ])


if __name__ == "__main__":
    unittest.main()

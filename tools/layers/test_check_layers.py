#!/usr/bin/env python3
"""The layer check on small made-up source trees: it passes a clean tree and names the include that
breaks each rule."""

import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
_loader = importlib.machinery.SourceFileLoader("check_layers", os.path.join(HERE, "check-layers"))
_spec = importlib.util.spec_from_loader("check_layers", _loader)
check_layers = importlib.util.module_from_spec(_spec)
_loader.exec_module(check_layers)


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)
    return root


def problems(files, known=()):
    check_layers.KNOWN_LOOP_INCLUDES = set(known)
    _, found = check_layers.check(tree(files))
    return found


class LayerCheck(unittest.TestCase):
    def test_includes_downwards_and_sideways_without_a_loop_pass(self):
        self.assertEqual(problems({
            "engine/Time.h": "",
            "core/Data.h": '#include "engine/Time.h"\n',
            "runner/Run.cpp": '#include "core/Data.h"\n#include "enemies/Enemy.h"\n',
            "enemies/Enemy.h": '#include "core/Data.h"\n',
            "ui/Hud.cpp": '#include "runner/Run.h"\n',
            "session/Game.cpp": '#include "ui/Hud.h"\n#include "runner/Run.h"\n',
        }), [])

    def test_an_include_of_a_layer_above_is_named_with_its_file_and_line(self):
        found = problems({
            "core/Hub.h": '#pragma once\n#include "runner/Mode.h"\n',
            "runner/Mode.h": "",
            "progression/Shop.cpp": '#include "ui/Button.h"\n',
            "ui/Button.h": "",
        })
        self.assertEqual(len(found), 2)
        self.assertIn("core/Hub.h:2: includes runner/Mode.h: core (core) may not include runner", found[0])
        self.assertIn("progression/Shop.cpp:1: includes ui/Button.h", found[1])

    def test_two_subsystems_that_include_each_other_are_named_both_ways(self):
        found = problems({
            "runner/Run.cpp": '#include "enemies/Enemy.h"\n',
            "enemies/Enemy.cpp": '#include "runner/Run.h"\n',
        })
        self.assertEqual(len(found), 2)
        self.assertTrue(all("enemies and runner include each other" in line or
                            "runner and enemies include each other" in line for line in found))

    def test_a_longer_loop_is_found_too(self):
        found = problems({
            "abilities/A.cpp": '#include "enemies/E.h"\n',
            "enemies/E.cpp": '#include "runner/R.h"\n',
            "runner/R.cpp": '#include "abilities/A.h"\n',
        })
        self.assertEqual(len(found), 3)
        self.assertTrue(all("one include loop" in line for line in found))

    def test_a_listed_loop_passes_until_it_is_gone(self):
        loop = {
            "runner/Run.cpp": '#include "enemies/Enemy.h"\n',
            "enemies/Enemy.cpp": '#include "runner/Run.h"\n',
        }
        self.assertEqual(problems(loop, known=[("enemies", "runner")]), [])
        gone = problems({"runner/Run.cpp": '#include "enemies/Enemy.h"\n', "enemies/Enemy.cpp": ""},
                        known=[("enemies", "runner")])
        self.assertEqual(len(gone), 1)
        self.assertIn("enemies no longer includes runner", gone[0])


if __name__ == "__main__":
    unittest.main()

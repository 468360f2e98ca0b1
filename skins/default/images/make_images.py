#!/usr/bin/env python3
"""Draws the default skin's images as 24-bit BMP files into the folder given.

Every module draw_*.py beside this script gives images() -> {file name: Canvas};
one module per group of skin objects keeps them apart.
"""
import glob
import importlib
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    seen = {}
    for path in sorted(glob.glob(os.path.join(here, 'draw_*.py'))):
        module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        for name, canvas in module.images().items():
            if name in seen:
                sys.exit(f'{name} is drawn by both {seen[name]} and {module.__name__}')
            seen[name] = module.__name__
            canvas.save(os.path.join(out, name))
    open(os.path.join(out, 'images.stamp'), 'w').write('\n'.join(sorted(seen)) + '\n')


if __name__ == '__main__':
    main()

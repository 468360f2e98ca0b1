#!/usr/bin/env python3
"""Joins the default skin's source parts (source/*.json, in name order) into one skin source.

Each part holds {"objects": [...], "images": [...]}; a name given twice is an error.
"""
import glob
import json
import os
import sys


def main():
    folder, out = sys.argv[1], sys.argv[2]
    skin = {'objects': [], 'images': []}
    for path in sorted(glob.glob(os.path.join(folder, '*.json'))):
        with open(path, encoding='utf-8') as f:
            part = json.load(f)
        for key in ('objects', 'images'):
            for item in part.get(key, []):
                if any(known['name'] == item['name'] for known in skin[key]):
                    sys.exit(f'{os.path.basename(path)}: {key[:-1]} "{item["name"]}" is already given')
                skin[key].append(item)
    with open(out, 'w', encoding='utf-8') as f:
        json.dump(skin, f, ensure_ascii=False, indent=1)


if __name__ == '__main__':
    main()

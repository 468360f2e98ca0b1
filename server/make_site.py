#!/usr/bin/env python3
"""Lays out the demo server's folder from server/site and the built tool modules.

Usage: make_site.py BIN_DIR OUT_DIR

Texts the programs read are written in code page 936, as the vendor's server holds them.
"""
import json
import os
import shutil
import sys
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))


def escaped(name):
    # The launcher's UrlEscape: letters and digits kept, every other byte %XX.
    return "".join(chr(b) if chr(b).isalnum() and b < 128 else "%%%02X" % b for b in name.encode("gbk"))


def write_gbk(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("gbk"))


def main():
    bin_dir, out = sys.argv[1], sys.argv[2]
    catalogue = json.load(open(os.path.join(HERE, "site", "catalogue.json"), encoding="utf-8"))
    if os.path.isdir(out):
        shutil.rmtree(out)
    main = catalogue["main"]
    folder = os.path.join(out, main["folder"])
    tools = [t["name"] for t in catalogue["tools"]]
    write_gbk(os.path.join(folder, "nlist.txt"), "".join(t + "\n" for t in tools))
    page = open(os.path.join(HERE, "site", "softindex.html"), encoding="utf-8").read()
    write_gbk(os.path.join(folder, "softindex.html"), page)
    lines = ["%s|%s/%s" % (local, escaped(main["folder"]), remote) for local, remote in main["files"].items()]
    write_gbk(os.path.join(folder, "dow.txt"), "".join(line + "\n" for line in lines))
    for t in catalogue["tools"]:
        name, module = t["name"], t["module"]
        tool_dir = os.path.join(out, name)
        os.makedirs(tool_dir, exist_ok=True)
        shutil.copy(os.path.join(bin_dir, module), os.path.join(tool_dir, module))
        write_gbk(os.path.join(tool_dir, "data.ini"), "[0]\r\nrun=%s\r\nskin=%s\r\n" % (module, t["skin"]))
        lines = [
            "plugin\\%s\\datas\\data.ini|%s/data.ini" % (name, escaped(name)),
            "plugin\\%s\\%s|%s/%s" % (name, module, escaped(name), module),
        ]
        write_gbk(os.path.join(tool_dir, "dow.txt"), "".join(line + "\n" for line in lines))
    os.makedirs(os.path.join(out, "web"), exist_ok=True)
    print("demo site in %s" % out)


if __name__ == "__main__":
    main()

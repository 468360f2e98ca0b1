#!/usr/bin/env python3
"""Lays out the demo server's folder from server/site and the built tool modules.

Usage: make_site.py BIN_DIR OUT_DIR [--offer-update]

With --offer-update the update query answers that a newer version exists, listing
quornix.exe (this build's copy) as the file to renew.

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
    offer_update = "--offer-update" in sys.argv[3:]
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
    # The updater and the program files an update renews live in the main folder.
    for program in ("update.exe", "quornix.exe"):
        shutil.copy(os.path.join(bin_dir, program), os.path.join(folder, program))
    os.makedirs(os.path.join(out, "web"), exist_ok=True)
    if offer_update:
        size = os.path.getsize(os.path.join(folder, "quornix.exe"))
        token = "ANSXKA46332736896453791826263836018430RC"
        write_gbk(os.path.join(out, "web", "up.txt"), "%squornix.exe-%d,\n" % (token, size))
    print("demo site in %s" % out)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Builds the user manual: docs/manual/manual.md into one HTML page with its table of contents,
and the screenshots it shows beside it.

  BuildManual.py MANUAL.md SCREENSHOTS_FOLDER OUTPUT_FOLDER
"""
import html
import re
import pathlib
import shutil
import sys

import markdown

PAGE = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
body {{ font-family: sans-serif; line-height: 1.5; margin: 0; display: flex; color: #1b1b1b; }}
nav {{ width: 17em; flex-shrink: 0; padding: 1em; background: #f2f4f7; height: 100vh; overflow: auto;
       position: sticky; top: 0; box-sizing: border-box; font-size: 0.92em; }}
nav ul {{ padding-left: 1.1em; }}
main {{ max-width: 50em; padding: 1em 2em 4em; }}
img {{ max-width: 100%; border: 1px solid #ccc; }}
code, pre {{ background: #f2f4f7; }}
pre {{ padding: 0.6em; overflow: auto; }}
table {{ border-collapse: collapse; }}
td, th {{ border: 1px solid #ccc; padding: 0.3em 0.6em; text-align: left; vertical-align: top; }}
@media print {{
  body {{ display: block; }}
  nav {{ display: none; }}
  main {{ max-width: none; padding: 0; }}
}}
@media (prefers-color-scheme: dark) {{
  body {{ background: #1e1f22; color: #e4e4e4; }}
  nav, code, pre {{ background: #2b2d31; }}
  a {{ color: #8ab4f8; }}
}}
</style>
</head>
<body>
<nav aria-label="Contents">{toc}</nav>
<main>
{body}
</main>
</body>
</html>
"""


LEADS = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Invenario user manual</title>
<meta http-equiv="refresh" content="0; url=../index.html#{section}"></head>
<body><p><a href="../index.html#{section}">Invenario user manual</a></p></body></html>
"""


def main():
    source, screenshots, output = (pathlib.Path(a) for a in sys.argv[1:4])
    converter = markdown.Markdown(extensions=["attr_list", "tables", "fenced_code", "toc"])
    body = converter.convert(source.read_text(encoding="utf-8"))
    title = "Invenario user manual"
    output.mkdir(parents=True, exist_ok=True)
    (output / "index.html").write_text(
        PAGE.format(title=html.escape(title), toc=converter.toc, body=body), encoding="utf-8")
    shutil.copytree(screenshots, output / "screenshots", dirs_exist_ok=True)
    # A page per section that leads to it, for openers that drop the "#section" of a file address.
    at = output / "at"
    at.mkdir(exist_ok=True)
    for section in re.findall(r'id="([a-z0-9-]+)"', body):
        (at / (section + ".html")).write_text(LEADS.format(section=section), encoding="utf-8")


if __name__ == "__main__":
    main()

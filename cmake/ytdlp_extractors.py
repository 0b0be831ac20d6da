"""Usage: ytdlp_extractors.py YT_DLP OUTPUT

Writes the URL pattern of each extractor of the installed yt-dlp to OUTPUT, as one JSON object.
"""

import json
import os
import shlex
import sys


def rerun_with_interpreter_of(tool):
    """A packaged yt-dlp lives in a Python environment of its own, which its first line names."""
    with open(tool, "rb") as file:
        first_line = file.readline(1024)
    if os.environ.get("TESSARY_EXTRACTORS_RERUN") or not first_line.startswith(b"#!") or b"python" not in first_line:
        sys.exit(f"Cannot import yt_dlp for {tool}: install yt-dlp with scripts/setup.")
    os.environ["TESSARY_EXTRACTORS_RERUN"] = "1"
    interpreter = shlex.split(os.fsdecode(first_line[2:]))
    os.execvp(interpreter[0], interpreter + sys.argv)


def main(tool, output):
    sys.path.insert(0, tool)  # The single-file release is an archive that can be imported.
    try:
        from yt_dlp.extractor import gen_extractor_classes
    except ImportError:
        rerun_with_interpreter_of(tool)

    # The generic extractor accepts any address, which would leave none for link cards.
    patterns = {
        extractor.IE_NAME: getattr(extractor, "_VALID_URL", None) or False
        for extractor in gen_extractor_classes()
        if extractor.ie_key() != "Generic"
    }
    with open(output, "w", encoding="utf-8") as file:
        json.dump(dict(sorted(patterns.items(), key=lambda item: item[0].lower())), file, indent=1)


if __name__ == "__main__":
    main(*sys.argv[1:])

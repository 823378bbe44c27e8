"""The comment blocks at the top of the generated chart files."""

import textwrap


def comment(*paragraphs):
    """Paragraphs as a // comment block wrapped at 110 columns, an empty // line between paragraphs."""
    out = []
    for i, text in enumerate(paragraphs):
        if i:
            out.append("//\n")
        for line in textwrap.wrap(" ".join(text.split()), 107):
            out.append("// " + line + "\n")
    return "".join(out)

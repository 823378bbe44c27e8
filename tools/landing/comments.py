"""The comment blocks at the top of the generated chart files."""

import textwrap

from generator_common import closing_words


def comment(*paragraphs):
    """The head of a chart file: the title and the rule's paragraphs as a // comment block wrapped at 110
    columns, an empty // line between paragraphs, then the closing words every chart file ends its head with
    (tools/generator_common.py)."""
    out = []
    for i, text in enumerate(paragraphs):
        if i:
            out.append("//\n")
        for line in textwrap.wrap(" ".join(text.split()), 107):
            out.append("// " + line + "\n")
    out.append("//\n")
    out += ["// " + line + "\n" for line in closing_words("landing_charts.py")]
    return "".join(out)

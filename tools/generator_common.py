"""What every generator in tools/ shares: its command line and the head of a generated chart source.

Every generator takes exactly one of
    --check   compares the committed files with what the generator writes; exit 1 and name each file that differs
    --write   rewrites the files that differ and names them
and nothing is written without --write: any other command line is a usage error (exit 2); -h prints the help.

A generated chart source starts with the chart's title, the rule its supplied lines follow and the same
closing words in every file; its tables follow one naming scheme: the arrays of a line are <Line>Breaks and
<Line>Pieces (Line0, Line1, ... in the order of the file), the lines of a chart are Lines (Case<k>Lines per
option case), and the table the rest of the program reads is <Chart>Table.
Python 3 standard library only.
"""

import argparse
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

def closing_words(generator):
    """The lines every chart source's head ends with."""
    return [
        "The given lines are copied as the chart states them; every other line is supplied by the rule above.",
        "The supplied lines are not the aircraft's certified chart data.",
        "Written by tools/%s --write; edit the generator, not this file." % generator,
    ]


def chart_header(title, rule, generator):
    """The comment at the head of a generated chart source: title, rule, and the common closing words."""
    lines = [title, ""] + rule.strip("\n").split("\n") + [""] + closing_words(generator)
    return "\n".join(("// " + line).rstrip() for line in lines) + "\n"


def parse(argv, doc="", options=None):
    """The command line (argv without the program name) as an argparse namespace: mode is "--check" or
    "--write", and each of options (name -> help text) is a flag. A command line with neither or both modes,
    or anything else, ends the program with the usage message (exit 2)."""
    name = os.path.basename(sys.argv[0]) if sys.argv and sys.argv[0] else "generator"
    summary = doc.strip("\n").split("\n")[0] if doc else None
    # No abbreviations: a mode is spelled out in full.
    parser = argparse.ArgumentParser(prog=name, description=summary, allow_abbrev=False)
    modes = parser.add_mutually_exclusive_group(required=True)
    modes.add_argument("--check", dest="mode", action="store_const", const="--check",
                       help="compare the committed files with the generator's; exit 1 and name those that differ")
    modes.add_argument("--write", dest="mode", action="store_const", const="--write",
                       help="rewrite the files that differ")
    for option, text in (options or {}).items():
        parser.add_argument(option, action="store_true", help=text)
    return parser.parse_args(argv)


def as_bytes(contents):
    return contents if isinstance(contents, bytes) else contents.encode("utf-8")


def apply(mode, files):
    """files: path relative to the repository -> contents (text, written with LF line ends, or bytes).
    Returns the exit status: 1 when --check finds a difference, else 0."""
    differing = []
    for rel, contents in sorted(files.items()):
        path = os.path.join(ROOT, rel)
        data = as_bytes(contents)
        try:
            with open(path, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if same:
            continue
        differing.append(rel)
        if mode == "--write":
            with open(path, "wb") as f:
                f.write(data)
    if mode == "--check":
        for rel in differing:
            print("differs from the generator: " + rel)
        return 1 if differing else 0
    for rel in differing:
        print("wrote " + rel)
    return 0


def run(argv, produce, doc=""):
    """The whole command line: argv without the program name; produce() gives the files."""
    return apply(parse(argv, doc).mode, produce())


def band_chart_source(chart, title, rule, generator, includes, bands, band_set, weights, lines,
                      weight_helper="InterpWeightTakeoff"):
    """The source of a band chart: chart is the name of its routine (the table is <chart>Table), bands the
    band altitudes in ft, band_set the name of the program's list of them, weights the lines' weights in lb
    (interpolated by weight_helper), and lines, band after band and weight after weight, the pairs (breaks, pieces) of texts, a piece
    written as "{c0, c1, ...}"."""
    assert len(lines) == len(bands) * len(weights)
    out = ["// clang-format off", chart_header(title, rule, generator).rstrip("\n")]
    out += ['#include "%s"' % i for i in includes]
    out += ["", "namespace {", ""]
    makes = []
    for n, (breaks, pieces) in enumerate(lines):
        if n % len(weights) == 0:
            if n:
                out.append("")
            out.append("// Band %d ft: the lines of %d to %d lb." % (bands[n // len(weights)], weights[0], weights[-1]))
        assert len(pieces) == len(breaks) + 1
        name = "Line%d" % n
        if breaks:
            out.append("constexpr double %sBreaks[] = {%s};" % (name, ", ".join(breaks)))
            makes.append("MakeLine(%sBreaks, %sPieces)" % (name, name))
        else:
            makes.append("MakeLine(%sPieces)" % name)
        out.append("constexpr PolyPiece %sPieces[] = {%s};" % (name, ", ".join(pieces)))
    out += ["", "constexpr PiecewiseLine Lines[] = {"]
    out += ["    %s," % m for m in makes]
    out += ["};", "", "} // namespace", ""]
    out.append("const BandChartTable %sTable{%s, %d, Lines, %d, %s};" % (
        chart, band_set, len(bands), len(weights), weight_helper))
    out.append("")
    out.append("void %s(double band) { EvaluateBandChart(%sTable, band); }" % (chart, chart))
    out.append("// clang-format on")
    return "\n".join(out) + "\n"

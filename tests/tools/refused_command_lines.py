"""Runs generators of tools/ with the given command lines, all in this one interpreter, and prints one line
per run: the run as given, its exit status, and whether it printed the usage message.

    python3 refused_command_lines.py TOOLS_DIR 'GENERATOR|ARGUMENTS' ...

GENERATOR is a path under TOOLS_DIR, ARGUMENTS its blank-separated arguments (may be empty). A run that
raises prints "error" and the exception in place of the status.
"""

import contextlib
import io
import os
import runpy
import sys


def run(path, arguments):
    saved_argv, saved_path = sys.argv, list(sys.path)
    sys.argv = [path] + arguments
    errors = io.StringIO()
    try:
        with contextlib.redirect_stderr(errors), contextlib.redirect_stdout(io.StringIO()):
            runpy.run_path(path, run_name="__main__")
        status = "0"
    except SystemExit as done:
        code = done.code
        status = str(0 if code is None else code if isinstance(code, int) else 1)
    except Exception as error:  # noqa: BLE001 - reported to the test, which fails on it
        status = "error %s: %s" % (type(error).__name__, error)
    finally:
        sys.argv, sys.path[:] = saved_argv, saved_path
    return status, errors.getvalue().startswith("usage:")


def main(argv):
    tools = argv[0]
    for item in argv[1:]:
        generator, _, arguments = item.partition("|")
        status, usage = run(os.path.join(tools, generator), arguments.split())
        print("%s|%s|%s" % (item, "usage" if usage else "no usage", status))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""Where the suite's pieces are, in a source tree or in an installed copy.

A source tree holds this package as tools/suite/, the solvers as solvers/<subsystem>/<name>/ (the
source, cases.toml, model.py), the index as docs/solvers.json and the binaries in
build/release/bin. `cmake --install` puts the package, the tools and the index (solvers.json) in
PREFIX/share/solver-suite, beside cases/NAME.toml and models/NAME.py, and the binaries in
PREFIX/libexec/solver-suite; the index beside the tools is what marks an installed copy.
"""
import glob
import os

# The subsystems, in the catalogue's order.
SUBSYSTEMS = [
    "number_theory",
    "strings",
    "arrays",
    "simulation",
    "geometry",
    "graphs",
    "dynamic_programming",
    "constructions",
]

TOOLS = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))  # holds this package
INSTALLED = os.path.isfile(os.path.join(TOOLS, "solvers.json"))
ROOT = None if INSTALLED else os.path.dirname(TOOLS)  # the source tree's top directory
BIN = (
    os.path.join(os.path.dirname(os.path.dirname(TOOLS)), "libexec", "solver-suite")
    if INSTALLED
    else os.path.join(ROOT, "build", "release", "bin")
)
INDEX = (
    os.path.join(TOOLS, "solvers.json") if INSTALLED else os.path.join(ROOT, "docs", "solvers.json")
)


def tool(name):
    """A tool's script: tools/NAME.py, or its installed copy."""
    return os.path.join(TOOLS, name + ".py")


def solver_dir(name):
    """A solver's directory in the source tree (solvers/<subsystem>/NAME)."""
    found = glob.glob(os.path.join(ROOT, "solvers", "*", name))
    return found[0] if found else os.path.join(ROOT, "solvers", "unknown", name)


def case_table(name):
    if INSTALLED:
        return os.path.join(TOOLS, "cases", name + ".toml")
    return os.path.join(solver_dir(name), "cases.toml")


def model_file(name):
    if INSTALLED:
        return os.path.join(TOOLS, "models", name + ".py")
    return os.path.join(solver_dir(name), "model.py")


def modelled():
    """The names of the solvers that have a model, sorted."""
    if INSTALLED:
        return sorted(
            os.path.basename(p)[:-3] for p in glob.glob(os.path.join(TOOLS, "models", "*.py"))
        )
    return sorted(
        os.path.basename(os.path.dirname(p))
        for p in glob.glob(os.path.join(ROOT, "solvers", "*", "*", "model.py"))
    )


def solvers(root=None):
    """[(subsystem, name, directory)] of a source tree's solvers (a directory holding NAME.cpp),
    in the catalogue's order: by subsystem as SUBSYSTEMS lists them, then by name."""
    base = os.path.join(root or ROOT, "solvers")
    found = []
    for subsystem in sorted(os.listdir(base)) if os.path.isdir(base) else []:
        subdir = os.path.join(base, subsystem)
        if not os.path.isdir(subdir):
            continue
        for name in sorted(os.listdir(subdir)):
            directory = os.path.join(subdir, name)
            if os.path.isfile(os.path.join(directory, name + ".cpp")):
                found.append((subsystem, name, directory))
    rank = {s: k for k, s in enumerate(SUBSYSTEMS)}
    found.sort(key=lambda e: (rank.get(e[0], len(SUBSYSTEMS)), e[0], e[1]))
    return found

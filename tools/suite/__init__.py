"""What the suite's tools share, written once.

  layout     where things are, in a source tree or in an installed copy, and the subsystems
  tables     a solver's case table: reading it and the texts its cases give
  running    running a solver on an input, and the printf command that feeds it one
  models     loading a solver's model
  model_kit  the kit the models themselves import (its docstring is the model's contract)
  search     the search behind `solve find` and the site, and the index the catalogue writes

The tools in tools/ find this package beside them; tools/solve/ and tools/wasm/ reach it through
a link named suite, and an install puts it beside the installed tools in PREFIX/share/solver-suite.
"""

"""Loading a solver's model (model.py: suite/model_kit.py's docstring says what it defines)."""
import importlib.util


def load(path, module_name):
    """The model module in the file at path, run as module_name."""
    found = importlib.util.spec_from_file_location(module_name, path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module

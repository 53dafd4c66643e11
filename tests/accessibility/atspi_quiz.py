"""Takes one quiz question through the accessibility bus alone: the exam type, the category
and the paper are pressed as a screen reader presses them, an option is chosen, and its
mark is read back. Exit code 0 when every step found what it looked for."""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

STEP_SECONDS = 15
# The action names' calls are marked old in this version of the bindings, and still the way.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def app_window():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and (app.get_name() or "").lower() == "vornic":
            for j in range(app.get_child_count()):
                w = app.get_child_at_index(j)
                if w is not None:
                    return w
    return None


def nodes(root, depth=0):
    if root is None or depth > 12:
        return
    yield root
    for i in range(root.get_child_count()):
        yield from nodes(root.get_child_at_index(i), depth + 1)


def wait_for(what, test):
    """The first node for which test(node) holds, looking again until the step's time ends."""
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end:
        try:
            window = app_window()
            if window is not None:
                window.clear_cache()
                for n in nodes(window):
                    if test(n):
                        return n
        except gi.repository.GLib.Error:
            pass  # a node went while it was read: look again
        time.sleep(0.2)
    fail("no " + what)


def fail(message):
    window = app_window()
    print("FAILED: " + message, file=sys.stderr)
    if window is not None:
        window.clear_cache()
        for n in nodes(window):
            print("  %s %r" % (n.get_role_name(), n.get_name()), file=sys.stderr)
    sys.exit(1)


def named(role, name, contains=False):
    def test(n):
        text = n.get_name() or ""
        return n.get_role() == role and (name in text if contains else text == name)
    return test


def press(node):
    names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    for i, n in enumerate(names):
        if n.lower() in ("press", "click", "toggle"):
            Atspi.Action.do_action(node, i)
            return
    fail("no press action on %r, only %s" % (node.get_name(), names))


def main():
    Atspi.init()
    press(wait_for("exam type 學測", named(Atspi.Role.PUSH_BUTTON, "學測")))
    press(wait_for("home card 詞彙題", named(Atspi.Role.PUSH_BUTTON, "詞彙題", contains=True)))
    press(wait_for("paper 110", named(Atspi.Role.LIST_ITEM, "110 年考古題", contains=True)))
    wait_for("the quiz's title", named(Atspi.Role.HEADING, "110年 詞彙題"))
    if app_window().get_name() != "110年 詞彙題 - Vornic":
        fail("the window title does not follow the screen: %r" % app_window().get_name())
    option = wait_for("option (D)", named(Atspi.Role.RADIO_BUTTON, "(D) confidence"))
    if option.get_state_set().contains(Atspi.StateType.CHECKED):
        fail("(D) is checked before it was chosen")
    press(option)
    marked = wait_for("the mark of (D)", named(Atspi.Role.RADIO_BUTTON, "(D) confidence，你的答案，答對"))
    if not marked.get_state_set().contains(Atspi.StateType.CHECKED):
        fail("the chosen option is not checked")
    print("read: " + marked.get_name())
    return 0


if __name__ == "__main__":
    sys.exit(main())
